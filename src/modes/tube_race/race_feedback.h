#pragma once

#include <memory>

#include "modes/tube_race/singleton.h"
#include "ui/audio/audio_asset.h"

// The rumble and the bump sound that the race's collisions, landings and finish ask for.
namespace bonko::TubeRace {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

/// The race's rumble, one for the whole run: `HapticManager::Instance()` makes it on first use.
class HapticManager : public Singleton<HapticManager> {
public:
    static constexpr const char* kTypeName = "TubeRace.HapticManager";

    /// Rumbles with the preset of the same name, unless the player has switched haptics off.
    void PlayHaptic(HapticType type);
};

/// Every vehicle's bump sound, one in 0.35 s of game time at most, started a tenth of a second in.
struct CarImpactSoundUtility {
    static void Play(const std::shared_ptr<AudioAsset>& audioAsset);
};

}

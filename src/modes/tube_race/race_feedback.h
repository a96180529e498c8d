#pragma once

#include <memory>

#include "ui/audio/audio_asset.h"

// The rumble and the bump sound that the race's collisions, landings and finish ask for.
namespace bonko::TubeRace {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

/// Rumbles with the preset of the same name, unless the player has switched haptics off.
void PlayHaptic(HapticType type);

/// Every vehicle's bump sound, one in 0.35 s of game time at most, started a tenth of a second in.
struct CarImpactSoundUtility {
    static void Play(const std::shared_ptr<AudioAsset>& audioAsset);
};

}

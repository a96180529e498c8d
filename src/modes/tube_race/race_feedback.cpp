/*
 * Holds back the race's rumble and bump sound: the rumble by the player's setting, the sound by
 * the game time since the last bump, which sits in a global so that all vehicles share one gap.
 */
#include "modes/tube_race/race_feedback.h"

#include "base/global.h"
#include "data/records/setting_di.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_source_controller.h"

namespace bonko::TubeRace {
namespace {

constexpr float kImpactGapSeconds = 0.35f;
/// The sounds' first tenth is their silent attack.
constexpr float kImpactSkipSeconds = 0.1f;

/// Lives for the whole run of the game, across scenes.
struct LastImpact {
    // Far enough back for the first bump to pass the gap even at time 0.
    float lastTimePlay = -999;
};

Haptic PresetOf(HapticType type)
{
    switch (type) {
    case HapticType::LightImpact: return Haptic::LightImpact;
    case HapticType::MediumImpact: return Haptic::MediumImpact;
    case HapticType::HeavyImpact: return Haptic::HeavyImpact;
    case HapticType::Success: return Haptic::Success;
    case HapticType::Failure: return Haptic::Failure;
    }
    // Reached only by a value outside the enum.
    return Haptic::LightImpact;
}

}

void HapticManager::PlayHaptic(HapticType type)
{
    if (SettingDI::Haptic())
        Device::PlayHaptic(PresetOf(type));
}

void CarImpactSoundUtility::Play(const std::shared_ptr<AudioAsset>& audioAsset)
{
    float& last = Global<LastImpact>().lastTimePlay;
    // After a bump at 10.0 s, one at 10.2 s is dropped and one at 10.4 s plays. A missing asset
    // leaves the stored time alone.
    if (!audioAsset || Time::time() - last < kImpactGapSeconds)
        return;
    last = Time::time();
    if (const Ref<AudioSourceController> sound = bonko::Play(audioAsset))
        sound->AudioSource().SetTime(kImpactSkipSeconds);
}

}

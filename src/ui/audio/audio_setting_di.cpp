/*
 * Stores a volume level in the default save as a whole percentage and reads it back, with the
 * channel's save key choosing the entry.
 */
#include "ui/audio/audio_setting_di.h"

#include "base/math.h"
#include "save/save_game.h"

namespace bonko::inline Vorlan::inline AudioSystem::AudioSettingDI {
namespace {

constexpr int kFullPercent = 100;

SGNode NodeOf(VolumeType type)
{
    return SaveGame::Default()["audioSetting"][VolumeTypeUtility::ToKeyInSaveGame(type)];
}

}

void SetVolume(VolumeType type, float volume)
{
    // The cast truncates: 0.756 is saved as 75 and reads back as 0.75.
    NodeOf(type).SetInt(static_cast<int>(Clamp01(volume) * kFullPercent));
}

float GetVolume(VolumeType type)
{
    return static_cast<float>(NodeOf(type).GetInt(kFullPercent)) / kFullPercent;
}

}

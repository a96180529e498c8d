#pragma once

#include "ui/audio/volume_type.h"

/// The saved level of each channel, 0..1, kept as a whole percentage under "audioSetting".
namespace bonko::inline Vorlan::inline AudioSystem::AudioSettingDI {

/// Clamps, and cuts the fraction of a percent off.
void SetVolume(VolumeType type, float volume);
/// 1 when it was never saved.
float GetVolume(VolumeType type);

}

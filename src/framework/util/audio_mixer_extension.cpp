/*
 * Converts between a slider's level and decibels along a straight line, with silence as a separate
 * case.
 */
#include "framework/util/audio_mixer_extension.h"

#include "base/math.h"
#include "engine/audio/audio_mixer.h"

namespace bonko::AudioMixerExtension {
namespace {

constexpr float kRangeDecibels = 30;

}

void SetVolume(AudioMixer& mixer, std::string_view name, float volume)
{
    // 0.5 gives -15 dB, but 0 must bypass the line, which would stop at -30 dB.
    mixer.SetFloat(name, volume <= 0 ? AudioMixerGroup::kSilence : Lerp(-kRangeDecibels, 0.0f, volume));
}

float GetVolume(const AudioMixer& mixer, std::string_view name)
{
    return std::max(0.0f, (mixer.GetFloat(name).value_or(0) + kRangeDecibels) / kRangeDecibels);
}

}

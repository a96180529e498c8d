#pragma once

#include <string_view>

namespace bonko {
class AudioMixer;
}

/// A mixer's exposed decibels as a slider's level: 0 is silence, and the rest runs from -30 dB up to 0 dB at 1.
namespace bonko::AudioMixerExtension {

void SetVolume(AudioMixer& mixer, std::string_view name, float volume);
/// Above 1 for a parameter above 0 dB. One that is not exposed reads as 0 dB.
float GetVolume(const AudioMixer& mixer, std::string_view name);

}

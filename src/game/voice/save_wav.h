#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/audio/wav.h"

/// Tools for keeping a recording.
namespace bonko::SaveWav {

inline constexpr int HEADER_SIZE = WavWriter::kHeaderSize;

/// Writes a 16-bit WAV file, adding ".wav" and making its folder if need be. Samples are clamped to -1..1.
/// False when the file could not be written.
bool Save(std::string filename, const AudioClip& clip);

/// A clip named "TempClip" from the first to the last frame with a sample above `min`; empty when there is none.
std::shared_ptr<AudioClip> TrimSilence(const AudioClip& clip, float min);
std::shared_ptr<AudioClip> TrimSilence(std::span<const float> samples, float min, int channels, int frequency);

}

#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace bonko {

/// Reads a 16-bit PCM WAV file. Throws, naming the file, when it is missing or anything else.
AudioClip ReadWav(const std::filesystem::path& file);

/// Writes a 16-bit PCM WAV file piece by piece.
class WavWriter {
public:
    static constexpr int kHeaderSize = 44;

    /// Creates or replaces `file`; see `good()`.
    WavWriter(const std::filesystem::path& file, int frequency, int channels);
    ~WavWriter();

    /// False once anything has failed, opening the file included.
    bool good() const { return !stream.fail(); }
    /// Adds interleaved samples, clamped to -1..1.
    void Append(std::span<const float> samples);
    /// Completes the header and closes the file. True when all of it was written.
    bool Finish();

private:
    std::ofstream stream;
    uint32_t rate;
    uint32_t channelCount;
    uint32_t dataSize = 0;
};

}

#pragma once

#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace bonko {

struct AssetFile;

/// Samples a second of the mix, of synthesised sounds and of the microphone.
inline constexpr int kOutputSampleRate = 44100;

/// A sound in memory, as floats that are nominally within -1..1. Positions count frames: one sample of each channel.
/// For the main thread.
class AudioClip {
public:
    /// As a resource, a clip is synthesised from a recipe: see docs/sounds.md. That goes on behind the scene's
    /// building, and what first needs the samples waits for them.
    static constexpr std::string_view kExtension = ".sound.json";
    static std::shared_ptr<AudioClip> Load(const AssetFile& file);
    /// A mini-game's tune alone takes megabytes, and every sound is made again in a fraction of a millisecond.
    static constexpr bool kLetGoWhenUnused = true;

    /// `samples` are interleaved; a trailing partial frame is dropped. Throws unless it is mono or stereo.
    AudioClip(std::string name, std::vector<float> samples, int frequency = kOutputSampleRate, int channels = 1);

    /// For a resource, the last part of its path.
    const std::string& name() const { return title; }
    int channels() const { return channelCount; }
    /// Frames a second.
    int frequency() const { return rate; }
    /// The length in frames.
    int sampleCount() const { return static_cast<int>(Data().size()) / channelCount; }
    /// The length in seconds.
    float length() const { return static_cast<float>(sampleCount()) / static_cast<float>(rate); }
    /// Every sample, interleaved.
    std::span<const float> samples() const { return Data(); }
    /// Changes with every write.
    unsigned revision() const { return writes; }

    /// Fills `out` from frame `start` on, wrapping to the beginning at the clip's end.
    void Read(std::span<float> out, int start = 0) const;
    /// Overwrites from frame `start` on, wrapping likewise. Sources hear it the next time they start the clip.
    void Write(std::span<const float> in, int start = 0);

private:
    AudioClip(std::string name, std::shared_future<std::vector<float>> synthesis);

    std::vector<float>& Data() const;
    size_t IndexOf(int frame) const;

    std::string title;
    /// Valid until its samples have been moved into `data`.
    mutable std::shared_future<std::vector<float>> pending;
    mutable std::vector<float> data;
    int rate;
    int channelCount;
    unsigned writes = 0;
};

}

/*
 * Holds samples that are either given outright or still being synthesised on another thread.
 * Access to them goes through `Data`, which waits for a pending result and keeps it. `Read` and
 * `Write` treat the clip as a ring of frames.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/synth/recipe_reader.h"
#include "engine/core/data_file.h"

namespace bonko {

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file)
{
    // Read at once, so that a broken recipe is reported as it is asked for.
    synth::Recipe recipe = synth::ReadRecipe(file.ReadJson(), DataFile::Read("audio/instruments"));
    // The task owns its recipe, so nothing it uses depends on this call.
    auto synthesis = std::async(std::launch::async, [recipe = std::move(recipe)] { return synth::Synthesise(recipe); });
    return std::shared_ptr<AudioClip>(new AudioClip(Path(file.path).filename(), synthesis.share()));
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency, int channels)
    : title(std::move(name)), data(std::move(samples)), rate(frequency), channelCount(channels)
{
    if (frequency <= 0 || channels < 1 || channels > 2)
        throw std::invalid_argument("Audio clip '" + title + "' needs a frequency above 0 and one or two channels");
    // Five stereo samples make two frames, so four are kept. The check above has to come first,
    // because `sampleCount` divides by the channel count.
    data.resize(static_cast<size_t>(sampleCount() * channelCount));
}

AudioClip::AudioClip(std::string name, std::shared_future<std::vector<float>> synthesis)
    : title(std::move(name)), pending(std::move(synthesis)), rate(kOutputSampleRate), channelCount(1)
{}

std::vector<float>& AudioClip::Data() const
{
    // `pending` is emptied before the wait, so if the synthesis threw, the exception surfaces here
    // once and the clip is empty from then on.
    if (pending.valid())
        data = std::exchange(pending, {}).get();
    return data;
}

void AudioClip::Read(std::span<float> out, int start) const
{
    if (Data().empty()) {
        std::ranges::fill(out, 0.f);
        return;
    }
    // Later rounds start at 0: six samples from frame 3 of a four-frame mono clip are 3, 0, 1, 2,
    // 3, 0.
    for (size_t at = IndexOf(start); !out.empty(); at = 0) {
        const size_t count = std::min(out.size(), data.size() - at);
        std::copy_n(data.data() + at, count, out.data());
        out = out.subspan(count);
    }
}

void AudioClip::Write(std::span<const float> in, int start)
{
    if (Data().empty())
        return;
    ++writes;
    for (size_t at = IndexOf(start); !in.empty(); at = 0) {
        const size_t count = std::min(in.size(), data.size() - at);
        std::copy_n(in.data(), count, data.data() + at);
        in = in.subspan(count);
    }
}

size_t AudioClip::IndexOf(int frame) const
{
    const int count = sampleCount();
    // The second remainder brings negative frames into range: -1 of 10 becomes 9. An empty clip
    // would divide by zero, so callers rule it out first.
    return static_cast<size_t>((frame % count + count) % count * channelCount);
}

}

/*
 * Writes a clip to disk through `WavWriter` and cuts the quiet ends off a recording.
 */
#include "game/voice/save_wav.h"

#include <algorithm>
#include <cmath>

#include "base/file.h"
#include "base/log.h"
#include "base/text.h"

namespace bonko::SaveWav {

bool Save(std::string filename, const AudioClip& clip)
{
    // Only the comparison is in lower case: "Take.WAV" keeps its name, and "Take" becomes
    // "Take.wav".
    if (!ToLower(filename).ends_with(".wav"))
        filename += ".wav";
    Log::Info("{}", filename);

    std::error_code ignored; // A folder that cannot be made shows as a file that cannot be written.
    std::filesystem::create_directories(Path(filename).parent_path(), ignored);
    WavWriter writer(filename, clip.frequency(), clip.channels());
    writer.Append(clip.samples());
    return writer.Finish();
}

std::shared_ptr<AudioClip> TrimSilence(const AudioClip& clip, float min)
{
    return TrimSilence(clip.samples(), min, clip.channels(), clip.frequency());
}

std::shared_ptr<AudioClip> TrimSilence(std::span<const float> samples, float min, int channels, int frequency)
{
    // At least 1, so the remainder below never divides by zero.
    const auto frame = static_cast<size_t>(std::max(channels, 1));
    const auto isQuiet = [min](std::span<const float> part) {
        return std::ranges::none_of(part, [min](float sample) { return std::abs(sample) > min; });
    };
    // Drops an incomplete last frame, so that trimming from the back stays in step with the
    // channels: 7 stereo samples become 6.
    samples = samples.first(samples.size() - samples.size() % frame);
    // A frame is quiet when none of its channels exceeds `min`; a level equal to it is still
    // quiet. If all frames are quiet, this loop empties the span and the next one has nothing to
    // do.
    while (!samples.empty() && isQuiet(samples.first(frame)))
        samples = samples.subspan(frame);
    while (!samples.empty() && isQuiet(samples.last(frame)))
        samples = samples.first(samples.size() - frame);
    return std::make_shared<AudioClip>("TempClip", std::vector(samples.begin(), samples.end()), frequency, channels);
}

}

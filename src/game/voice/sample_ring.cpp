/*
 * Converts time to samples, wraps ring positions, and measures or scales the level of a clip.
 */
#include "game/voice/sample_ring.h"

#include <array>

#include "base/math.h"
#include "engine/audio/audio_clip.h"

namespace bonko::inline VoiceParodySystem {
namespace {

constexpr int kLoudnessWindow = 1024;

}

int SecondsToSamples(float seconds)
{
    return CeilToInt(kOutputSampleRate * seconds);
}

int WrapSamplePosition(int length, int position)
{
    // Both ends stay as they are, so a mark at the clip's end does not turn into 0.
    if (position == 0 || position == length)
        return position;
    // With a length of 100, -30 becomes 70 and 130 becomes 30.
    return position % length + (position < 0 ? length : 0);
}

bool IsLoudBefore(const AudioClip& ring, int position, float threshold)
{
    std::array<float, kLoudnessWindow> window;
    // At position 100 this starts at -924, so `Read` has to accept a start before the clip's.
    ring.Read(window, position - kLoudnessWindow);
    float sum = 0;
    for (const float sample : window)
        sum += std::abs(sample);
    return sum / kLoudnessWindow > threshold;
}

void Amplify(AudioClip& clip, float factor)
{
    if (Approximately(factor, 1))
        return;
    std::vector<float> samples(clip.samples().begin(), clip.samples().end());
    for (float& sample : samples)
        sample *= factor;
    clip.Write(samples);
}

}

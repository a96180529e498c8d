/*
 * Acts as a microphone that hears a fed clip at the pace of the game's frames. `Feed` converts the
 * clip to mono at the output rate, and `Poll` moves through it by the time that has passed, even
 * while closed.
 */
#include "engine/audio/simulated_capture.h"

#include <algorithm>

namespace bonko {
namespace {

constexpr const char* kDeviceName = "Simulated microphone";

float MonoFrame(const AudioClip& clip, int frame)
{
    // Past the end the last frame repeats, because `Feed` also asks for the frame after the one it
    // is at.
    const auto first = static_cast<size_t>(std::min(frame, clip.sampleCount() - 1) * clip.channels());
    return clip.channels() == 1 ? clip.samples()[first] : (clip.samples()[first] + clip.samples()[first + 1]) / 2;
}

}

void SimulatedCapture::Feed(const AudioClip& clip)
{
    // A clip at half the output rate has a stride of 0.5: 100 frames become 200 samples, and
    // sample 3 lies midway between frames 1 and 2.
    const double stride = static_cast<double>(clip.frequency()) / kOutputSampleRate;
    sound.resize(static_cast<size_t>(clip.sampleCount() / stride));
    for (size_t i = 0; i < sound.size(); ++i) {
        const double place = static_cast<double>(i) * stride;
        const int frame = static_cast<int>(place);
        sound[i] = std::lerp(MonoFrame(clip, frame), MonoFrame(clip, frame + 1), static_cast<float>(place - frame));
    }
    played = 0;
}

std::vector<std::string> SimulatedCapture::Devices()
{
    return pluggedIn ? std::vector<std::string>{kDeviceName} : std::vector<std::string>{};
}

bool SimulatedCapture::Open(const std::string& device)
{
    open = pluggedIn && device == kDeviceName;
    return open;
}

bool SimulatedCapture::Poll(double seconds, std::vector<float>& samples)
{
    const size_t due = clock.Advance(seconds);
    const size_t audible = std::min(due, sound.size() - played);
    if (open) {
        samples.assign(sound.data() + played, sound.data() + played + audible);
        // Fills up with silence once the sound has run out.
        samples.resize(due);
    }
    played += audible;
    return pluggedIn;
}

}

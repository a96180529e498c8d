#pragma once

#include "engine/audio/capture_driver.h"
#include "engine/audio/sample_clock.h"

namespace bonko {

/// A microphone in a quiet room, into which a clip can be played. Private to this folder.
class SimulatedCapture : public CaptureDriver {
public:
    bool pluggedIn = true;

    /// Replaces what is left of the clip before.
    void Feed(const AudioClip& clip);

    std::vector<std::string> Devices() override;
    bool Open(const std::string& device) override;
    void Close() override { open = false; }
    bool Poll(double seconds, std::vector<float>& samples) override;

private:
    bool open = false;
    /// Mono, at the output rate.
    std::vector<float> sound;
    size_t played = 0;
    SampleClock clock;
};

}

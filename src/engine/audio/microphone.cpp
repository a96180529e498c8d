/*
 * Records through a `CaptureDriver` into a clip that is filled round and round. The single
 * `Capture` polls its driver at the start of each frame and writes what was heard at `position`. A
 * capture is running exactly while `clip` is set, and a driver is replaced only after `End` has
 * closed it.
 */
#include "engine/audio/microphone.h"

#include "base/global.h"
#include "engine/audio/simulated_capture.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"

namespace bonko::Microphone {
namespace {

struct Capture {
    void Poll()
    {
        // A failed poll ends the capture before the write, so the samples of that frame are
        // dropped.
        heard.clear();
        if (driver && !driver->Poll(Time::unscaledDeltaTime(), heard))
            End();
        if (clip && !heard.empty()) {
            clip->Write(heard, position);
            // In a clip of 1000 samples, 300 more at position 900 lead to position 200.
            position = static_cast<int>((static_cast<size_t>(position) + heard.size()) % clip->samples().size());
        }
    }

    std::unique_ptr<CaptureDriver> driver;
    /// None while nothing is being captured.
    std::shared_ptr<AudioClip> clip;
    int position = 0;
    std::vector<float> heard;
    PhaseHook frameStart{Phase::Input, [this] { Poll(); }};
};

SimulatedCapture& Simulated()
{
    std::unique_ptr<CaptureDriver>& driver = Global<Capture>().driver;
    // Also true when there is no driver yet. A simulated one is kept, along with the sound it was
    // fed.
    if (!dynamic_cast<SimulatedCapture*>(driver.get())) {
        End();
        driver = std::make_unique<SimulatedCapture>();
    }
    return static_cast<SimulatedCapture&>(*driver);
}

}

std::vector<std::string> Devices()
{
    const Capture& capture = Global<Capture>();
    return capture.driver ? capture.driver->Devices() : std::vector<std::string>{};
}

std::shared_ptr<AudioClip> Start(const std::string& device, int seconds)
{
    End();
    Capture& capture = Global<Capture>();
    // An empty clip would make `Poll` divide by zero when it wraps the position.
    if (seconds > 0 && capture.driver && capture.driver->Open(device))
        capture.clip = std::make_shared<AudioClip>("Microphone", std::vector<float>(seconds * kOutputSampleRate));
    return capture.clip;
}

void End()
{
    if (Capture* capture = ExistingGlobal<Capture>(); capture && capture->clip) {
        // A clip is only set once a driver has opened, so `driver` is not null here.
        capture->driver->Close();
        capture->clip.reset();
        capture->position = 0;
    }
}

bool IsCapturing()
{
    return Global<Capture>().clip != nullptr;
}

int Position()
{
    return Global<Capture>().position;
}

void UseRealDevices()
{
    End();
    Global<Capture>().driver = MakeRealCapture();
}

void Simulate(bool pluggedIn)
{
    Simulated().pluggedIn = pluggedIn;
}

void Feed(const AudioClip& sound)
{
    Simulated().Feed(sound);
}

}

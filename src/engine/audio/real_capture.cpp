#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/capture_driver.h"
#include "engine/audio/open_al.h"

namespace bonko {
namespace {

/// Asking the system for its devices is slow, and the game may ask every frame.
constexpr double kDeviceListLifeSeconds = 3;
/// Half a second: what a long frame can miss without losing any sound.
constexpr int kDriverBufferFrames = kOutputSampleRate / 2;
constexpr float kFullScale = 32768;

class RealCapture : public CaptureDriver {
public:
    ~RealCapture() override { RealCapture::Close(); }

    std::vector<std::string> Devices() override
    {
        if (deviceListAge >= kDeviceListLifeSeconds) {
            const QuietDrivers quiet;
            deviceListAge = 0;
            deviceList.clear();
            for (const char* name = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER); name && *name;
                 name += std::strlen(name) + 1)
                deviceList.emplace_back(name);
        }
        return deviceList;
    }

    bool Open(const std::string& name) override
    {
        const QuietDrivers quiet;
        device = alcCaptureOpenDevice(name.c_str(), kOutputSampleRate, AL_FORMAT_MONO16, kDriverBufferFrames);
        if (!device) {
            std::erase(deviceList, name); // Listed but useless: not offered again until the next look.
            return false;
        }
        alcCaptureStart(device);
        return true;
    }

    void Close() override
    {
        if (device)
            alcCaptureCloseDevice(std::exchange(device, nullptr));
    }

    bool Poll(double seconds, std::vector<float>& samples) override
    {
        deviceListAge += seconds;
        if (!device)
            return true;

        // A dummy device has no clock, and claims to have hours of sound ready.
        const int ready = std::clamp(Query(ALC_CAPTURE_SAMPLES), 0, kDriverBufferFrames);
        std::vector<std::int16_t> heard(static_cast<size_t>(ready));
        if (!heard.empty())
            alcCaptureSamples(device, heard.data(), static_cast<ALCsizei>(heard.size()));
        for (const std::int16_t sample : heard)
            samples.push_back(sample / kFullScale);

        const bool connected = Query(ALC_CONNECTED) != 0;
        if (!connected)
            deviceListAge = kDeviceListLifeSeconds;
        return connected;
    }

private:
    ALCint Query(ALCenum what) const
    {
        ALCint value = 0;
        alcGetIntegerv(device, what, 1, &value);
        return value;
    }

    ALCdevice* device = nullptr;
    std::vector<std::string> deviceList;
    double deviceListAge = kDeviceListLifeSeconds;
};

}

std::unique_ptr<CaptureDriver> MakeRealCapture()
{
    return std::make_unique<RealCapture>();
}

}

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bonko {

/// Where the microphone's samples come from. Private to this folder.
class CaptureDriver {
public:
    virtual ~CaptureDriver() = default;

    virtual std::vector<std::string> Devices() = 0;
    virtual bool Open(const std::string& device) = 0;
    virtual void Close() = 0;
    /// Called every frame, open or not. Fills `samples` with what an open device heard; false once it has failed.
    virtual bool Poll(double seconds, std::vector<float>& samples) = 0;
};

/// The machine's microphones.
std::unique_ptr<CaptureDriver> MakeRealCapture();

}

#pragma once

#include <functional>

#include "engine/core/time.h"

namespace bonko::inline Vorlan::inline RxSystem {

/// An action that waits in the runtime. It may be asked for on any thread, so it reads no clock until `Initialize`.
struct DelayAction {
    /// Starts the delay.
    void Initialize()
    {
        initialized = true;
        timeExecute = Now() + delayTime;
    }
    bool IsTimeToExecute() const { return Now() >= timeExecute; }
    double Now() const { return ignoreTimeScale ? Time::preciseUnscaledTime() : Time::preciseTime(); }

    std::function<void()> action;
    float delayTime = 0;
    bool ignoreTimeScale = false;
    bool initialized = false;
    double timeExecute = 0;
};

}

#pragma once

#include <functional>

#include "framework/util/one_listener.h"

namespace bonko::HideAndSeek::Core {

/// The mode's tick source, driven by its composition root: `FrameStep` from the frame update, `LateFrameStep`
/// from the late one. Its clock is real time, untouched by the engine's time scale and pauses.
class Timer {
public:
    /// Seconds of real time.
    using Clock = std::function<double()>;

    explicit Timer(Clock clock = SystemClock);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Advances the clock and raises `TICK`, then `ONE_SECOND_TICK` when the clock passed a whole second.
    void FrameStep();
    /// Raises `POST_TICK`.
    void LateFrameStep();

    float Time() const { return _time; }
    float DeltaTime() const { return _deltaTime; }
    float TimeScale() const { return _scaleTime; }
    void SetTimeScale(float scale);
    float UnscaladeTime() const { return _unscaledTime; }
    double GetTime() const { return clock(); }
    /// The engine's scaled seconds since start.
    static float time();

    /// Seconds of real time since launch.
    static double SystemClock();

    OneListener<> TICK;
    OneListener<> POST_TICK;
    OneListener<> ONE_SECOND_TICK;

private:
    Clock clock;
    float _unscaledTime = 0;
    double _lastTime;
    float _deltaTime = 0;
    float _scaleTime = 1;
    float _time = 0;
};

}

#include "modes/hide_and_seek/timer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace bonko::HideAndSeek::Core {

Timer::Timer(Clock clock) : clock(std::move(clock)), _lastTime(this->clock()) {}

void Timer::FrameStep()
{
    const double now = clock();
    const double previous = _lastTime;
    const auto elapsed = static_cast<float>(now - previous);
    _unscaledTime += elapsed;
    _deltaTime = elapsed * _scaleTime;
    _time += _deltaTime;
    _lastTime = now;
    TICK.Invoke();
    if (std::floor(now) > std::floor(previous))
        ONE_SECOND_TICK.Invoke();
}

void Timer::LateFrameStep()
{
    POST_TICK.Invoke();
}

void Timer::SetTimeScale(float scale)
{
    _scaleTime = std::max(scale, 0.0f);
}

double Timer::SystemClock()
{
    using namespace std::chrono;
    const auto ticks = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<double>(ticks) / 1000.0;
}

}

/*
 * Turns clock readings into scaled and unscaled frame times and tells the tick listeners.
 * FrameStep stores all its values before the first listener runs, so listeners read the current
 * frame.
 */
#include "modes/hide_and_seek/timer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/time.h"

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
    // Compares whole seconds, so a step from 1.9 to 3.2 raises the event once, not twice.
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

float Timer::time()
{
    return bonko::Time::time();
}

double Timer::SystemClock()
{
    // The engine's real time, which runs on through pauses and which a driven clock can step.
    return bonko::Time::realTime();
}

}

/*
 * Keeps the scaled and the real clock and cuts scaled time into fixed physics steps. BeginFrame
 * moves both clocks once a frame; BeginPhysicsStep can then be called until it gives false, with
 * EndPhysicsStep after each step that it grants.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "base/global.h"

namespace bonko::Time {
namespace {

struct Clocks {
    double scaled = 0;
    std::atomic<double> unscaled = 0;
    float scaledDelta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int holds = 0;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    double unsimulated = 0;
    bool inStep = false;
};

Clocks& clocks()
{
    return Global<Clocks>();
}

}

float time()
{
    return static_cast<float>(clocks().scaled);
}

float deltaTime()
{
    return clocks().scaledDelta;
}

float unscaledTime()
{
    return static_cast<float>(clocks().unscaled);
}

float unscaledDeltaTime()
{
    return clocks().unscaledDelta;
}

float realTime()
{
    return unscaledTime();
}

double preciseTime()
{
    return clocks().scaled;
}

double preciseUnscaledTime()
{
    return clocks().unscaled;
}

std::int64_t frameCount()
{
    return clocks().frames;
}

float timeScale()
{
    return clocks().scale;
}

void SetTimeScale(float scale)
{
    clocks().scale = std::max(0.0f, scale);
}

Hold::Hold()
{
    ++clocks().holds;
}

Hold::~Hold()
{
    // The clocks may be gone by now, hence a lookup that can give null.
    if (Clocks* existing = ExistingGlobal<Clocks>())
        --existing->holds;
}

bool inPhysicsStep()
{
    return clocks().inStep;
}

std::int64_t physicsStepCount()
{
    return clocks().steps;
}

float physicsStepFraction()
{
    return std::min(1.0f, static_cast<float>(clocks().unsimulated / kPhysicsStep));
}

void BeginFrame(double realSeconds)
{
    Clocks& now = clocks();
    ++now.frames;
    now.unscaled = now.unscaled + realSeconds;
    now.unscaledDelta = static_cast<float>(realSeconds);
    // Any hold stops scaled time, whatever the scale. Otherwise half scale turns a frame of 0.02 s
    // into 0.01 s, unless the cap is lower; time beyond the cap is dropped and not caught up
    // later.
    now.scaledDelta = now.holds > 0 ? 0 : std::min(now.unscaledDelta * now.scale, kLongestScaledDelta);
    now.scaled += now.scaledDelta;
    now.unsimulated += now.scaledDelta;
}

bool BeginPhysicsStep()
{
    Clocks& now = clocks();
    // What is left over carries to the next frame: 2.5 steps' worth of time grants two steps, and
    // physicsStepFraction then gives 0.5.
    if (now.unsimulated < kPhysicsStep)
        return false;
    now.unsimulated -= kPhysicsStep;
    ++now.steps;
    now.inStep = true;
    return true;
}

void EndPhysicsStep()
{
    clocks().inStep = false;
}

}

#include "modes/tube_race/follower.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "modes/tube_race/track_surface.h"

namespace bonko::TubeRace {
namespace {

/// Game seconds before a vehicle's own start.
constexpr float kCountDownSeconds = 4;

}

PathFollowerBase::PathFollowerBase(EndOfPath end, const Motion& start, bool pushHoldsSteering)
    : endOfPathMode(end), motion(start), pushHoldsSteering(pushHoldsSteering)
{}

void PathFollowerBase::ApplyTempDeviation(float modification, float duration)
{
    effects.TempDeviation(motion, modification, duration, pushHoldsSteering);
}

void PathFollowerBase::OnCreate()
{
    if (!Car)
        Car = FirstChild(object());
}

void PathFollowerBase::OnFirstFrame()
{
    // A builder may give the vehicle its body after its follower.
    if (!Car)
        Car = FirstChild(object());
    StandAtStart(object(), racePath.get(), motion, endOfPathMode);
    // In its lane at once: left on the path until the first late pass, the bodies of riders who start side by side
    // would overlap in a physics step of this frame, and bump each other on the start line.
    if (racePath)
        WaitInLane(object(), Car, *racePath, motion, endOfPathMode);
}

void PathFollowerBase::CountDown()
{
    CallAfter(kCountDownSeconds, [this] { motion.isStart = true; });
}

void PathFollowerBase::OnPathChanged()
{
    if (racePath)
        motion.distanceTravelled = racePath->ClosestDistance(object().position());
}

void PathFollowerBase::OnPhysicsStep()
{
    effects.PhysicsStep(motion, Time::kPhysicsStep);
}

}

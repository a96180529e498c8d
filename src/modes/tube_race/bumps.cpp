#include "modes/tube_race/bumps.h"

namespace bonko::TubeRace {
namespace {

/// How much slower the rear vehicle leaves a rear bump than the one it pushed.
constexpr float kRearLoss = 4.5f;
/// An opponent that hits the player's back leaves the player this far under its own cap.
constexpr float kPlayerPushedBelowCap = 2.5f;

}

bool PushesSideways(const Motion& own, const Motion& other)
{
    return other.absDeviationAcceleration > own.absDeviationAcceleration && !other.isfinish;
}

float SidePush(BumperType type, const Motion& other, const BumpValues& values)
{
    const float side = type == BumperType::LeftBumper ? 1.0f : -1.0f;
    return other.absDeviationAcceleration * side * (values.bumpDeviation + 0.0005f) * 25;
}

RearBump RunIntoOpponent(Motion& behind, Motion& ahead)
{
    if (behind.isfinish || ahead.isfinish || behind.landBoost)
        return !behind.isfinish && !ahead.isfinish && behind.landBoost ? RearBump::Eject : RearBump::Nothing;
    ahead.speed = ahead.MaxSpeed;
    behind.speed = ahead.speed - kRearLoss;
    return RearBump::SpeedUp;
}

RearBump OpponentRunsIntoPlayer(Motion& behind, Motion& ahead)
{
    if (behind.isfinish || ahead.isfinish)
        return RearBump::Nothing;
    ahead.speed = behind.MaxSpeed - kPlayerPushedBelowCap;
    behind.speed = ahead.speed - kRearLoss;
    return RearBump::SpeedUp;
}

}

/*
 * Picks a lane and a speed cap at random intervals and eases the motion toward them each frame,
 * shifting the path distance when the opponent is too far from the player. `Begin` must run first,
 * as it supplies the base cap and the lane limit. A due `Update` retargets while the player still
 * races and pulls the opponent back once the player has finished; an opponent that has itself
 * finished only drifts to its finish lane.
 */
#include "modes/tube_race/driver.h"

#include <cmath>

namespace bonko::TubeRace {
namespace {

/// How far behind the player a pulled-up opponent lands, end excluded.
constexpr int kChaseMin = 20;
constexpr int kChaseMax = 30;
constexpr float kPullWhenBehind = 30;
constexpr float kSlowWhenAhead = 15;
constexpr float kPullWhenFlying = 80;
constexpr float kChaseExtraSpeed = 10;
constexpr float kAheadSpeedLoss = 3;
constexpr int kAfterFinishMin = 130;
constexpr int kAfterFinishMax = 140;
constexpr float kFinishLaneRate = 2.25f;

}

void Driver::Begin(const Motion& own)
{
    initMaxSpeed = own.MaxSpeed;
    _maxDeviation = own.ejectionThresold - _marginFromEjection;
    _targetDeviation = own.deviation;
}

bool Driver::Due(const Motion& own) const
{
    // The interval is 0 at first, so the first retarget comes as soon as the vehicle has started
    // and some time has been counted.
    return _timer > _currentDeviationDuration && own.isStart && own.deviationModifAuthorization;
}

bool Driver::Update(Motion& own, const Motion& player, float dt, RandomGenerator& random)
{
    if (own.isfinish) {
        _targetDeviation = Lerp(_targetDeviation, finishDeviation, dt * kFinishLaneRate);
        own.deviation = _targetDeviation;
        return false;
    }
    bool landNow = false;
    if (Due(own))
        landNow = player.isfinish ? PullBackAfterPlayerFinished(own, player, random) : Retarget(own, player, random);
    SteerAndCount(own, player, dt);
    return landNow;
}

bool Driver::Retarget(Motion& own, const Motion& player, RandomGenerator& random)
{
    _currentDeviationDuration = random.Range(minRetargetTime, maxRetargetTime);
    _targetDeviation = random.Range(-_maxDeviation, _maxDeviation);
    _targetMaxSpeed = random.Range(initMaxSpeed - 1, initMaxSpeed + 1);
    _timer = 0;
    // Positive when the player is in front. With the player at 500 and the opponent on the path at
    // 460, the gap of 40 is over 30, so it is put between 471 and 480.
    const float gap = player.distanceTravelled - own.distanceTravelled;
    if (own.onPath) {
        if (gap > kPullWhenBehind) {
            own.distanceTravelled = player.distanceTravelled - static_cast<float>(random.Range(kChaseMin, kChaseMax));
            _targetMaxSpeed = initMaxSpeed + kChaseExtraSpeed;
        }
        if (own.distanceTravelled - player.distanceTravelled > kSlowWhenAhead)
            _targetMaxSpeed = initMaxSpeed - kAheadSpeedLoss;
        return false;
    }
    // In flight the sign is dropped, so an opponent more than 80 ahead is moved behind the player
    // too. True then makes the caller land it.
    if (std::abs(gap) <= kPullWhenFlying)
        return false;
    own.distanceTravelled = player.distanceTravelled - static_cast<float>(random.Range(kChaseMin, kChaseMax));
    _targetMaxSpeed = initMaxSpeed + kChaseExtraSpeed;
    return true;
}

bool Driver::PullBackAfterPlayerFinished(Motion& own, const Motion& player, RandomGenerator& random)
{
    // The interval is not drawn again here, so the opponent is put back 130 to 139 behind the
    // player each time the last one drawn runs out.
    own.distanceTravelled =
        player.distanceTravelled - static_cast<float>(random.Range(kAfterFinishMin, kAfterFinishMax));
    _timer = 0;
    return !own.onPath;
}

void Driver::SteerAndCount(Motion& own, const Motion& player, float dt)
{
    if (own.deviationModifAuthorization && own.isStart && own.onPath && !player.isfinish)
        own.deviation = Lerp(own.deviation, _targetDeviation, dragControl * dt);
    // The cap eases four times as fast as the lane: with a `dragControl` of 1 and a frame of 0.02
    // s it closes 8% of its difference.
    own.MaxSpeed = Lerp(own.MaxSpeed, _targetMaxSpeed, dragControl * 4 * dt);
    // Held at 0 while lane changes are not allowed, so a whole interval must pass once they are
    // again.
    _timer = own.deviationModifAuthorization ? _timer + dt : 0;
}

}

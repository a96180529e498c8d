#pragma once

#include "base/random.h"
#include "modes/tube_race/motion.h"

// An opponent's driver: a random lane and cap now and then, and a rubber band that keeps it near the player.
namespace bonko::TubeRace {

class Driver {
public:
    /// Seconds between two retargets.
    float minRetargetTime = 1;
    float maxRetargetTime = 3;
    float dragControl = 1;
    /// The lanes stay this far inside the ejection threshold.
    float _marginFromEjection = 0.1f;
    float finishDeviation = 0;

    /// Notes the follower's first-frame values.
    void Begin(const Motion& own);

    /// One frame, before the follower's step. True when the opponent, moved while flying, must land at once.
    bool Update(Motion& own, const Motion& player, float dt, RandomGenerator& random);

    float targetDeviation() const { return _targetDeviation; }
    float targetMaxSpeed() const { return _targetMaxSpeed; }

private:
    bool Retarget(Motion& own, const Motion& player, RandomGenerator& random);
    bool PullBackAfterPlayerFinished(Motion& own, const Motion& player, RandomGenerator& random);
    bool Due(const Motion& own) const;
    void SteerAndCount(Motion& own, const Motion& player, float dt);

    float _timer = 0;
    float _currentDeviationDuration = 0;
    float _targetDeviation = 0;
    /// 0 until the first retarget, so the caps ease up from nothing after the start.
    float _targetMaxSpeed = 0;
    float _maxDeviation = 0;
    float initMaxSpeed = 0;
};

}

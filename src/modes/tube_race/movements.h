#pragma once

#include <vector>

#include "engine/core/component.h"
#include "modes/tube_race/motion.h"
#include "modes/tube_race/temporary_effects.h"
#include "modes/tube_race/waypoint_follower.h"

namespace bonko::TubeRace {

/// A rider of the generated toboggan: it runs along `TotalPath` as taken on its first frame, rides the surface under
/// its point across the tube, flies off past the threshold, lands on the nearest waypoint and stops for good at the
/// last one.
class Movements : public Component {
public:
    WaypointRun run;
    /// Its speed, deviation, width, ejection and flight; `fallSpeed` is per frame here, not per second.
    Motion motion{.speed = 1, .ejectionForce = 0};
    float moveHardness = 1;
    float rotationHardness = 1;
    float offsetFromGround = 0;

    /// Whether the riders advance; every rider sets it on its first frame.
    static inline bool Moving = false;

    const std::vector<Vec3>& totalPath() const { return path; }
    void StartFly();
    void PlayEnd();
    void ApplyTempDeviation(float modification, float duration)
    {
        effects.TempDeviation(motion, modification, duration, true);
    }
    void ApplyTempMultiplicator(float multiplicator, float duration)
    {
        effects.TempMultiplicator(motion, multiplicator, duration);
    }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnPathStep(float dt);
    void FlightStep(float dt);

    std::vector<Vec3> path;
    TemporaryEffects effects;
};

}

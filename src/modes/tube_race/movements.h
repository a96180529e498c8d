#pragma once

#include <vector>

#include "engine/core/component.h"
#include "modes/tube_race/waypoint_follower.h"

namespace bonko::TubeRace {

/// A rider of the generated toboggan: it runs along `TotalPath` as taken on its first frame, rides the surface under
/// its point across the tube, flies off past the threshold, lands on the nearest waypoint and stops for good at the
/// last one.
class Movements : public Component {
public:
    WaypointRun run;
    float deviation = 0;
    float absDeviationAcceleration = 0;
    float moveHardness = 1;
    float rotationHardness = 1;
    float tobogganWidth = 2;
    float offsetFromGround = 0;
    float ejectionThresold = 0.9f;
    float ejectionForce = 0;
    float flyingSpeed = 1;
    /// Per frame, not per second.
    float fallSpeed = 1;

    /// Whether the riders advance; every rider sets it on its first frame.
    static inline bool Moving = false;

    const std::vector<Vec3>& totalPath() const { return path; }
    void StartFly();
    void PlayEnd();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPathStep(float dt);
    void FlightStep(float dt);

    std::vector<Vec3> path;
    float _lastDeviation = 0;
};

}

#pragma once

#include <optional>

#include "modes/tube_race/flight.h"
#include "modes/tube_race/follower.h"

namespace bonko::TubeRace {

class Player;

/// The player's vehicle on the race path: it rides the tube's surface at its deviation, flies off the wall past the
/// threshold and lands with a boost. Steps in the late pass, after the steering has written the deviation.
class PathFollower : public PathFollowerBase {
public:
    PathFollower() : PathFollowerBase(EndOfPath::Loop, Motion{}, true) {}

    /// The steering, paused by a take-off and told where a landing resumes.
    Ref<Player> playerControl;
    /// The body as it rides, and as it lies wrecked.
    Ref<Object> solidcar;
    Ref<Object> brokencar;

    void StartFly();
    bool rising() const { return rise.has_value(); }

private:
    void OnLateUpdate() override;

    void PreRaceStep();
    void OnPathStep(float dt);
    void FlightStep(float dt);
    void Land();
    Quat PlaceRoot();
    bool FindsLand() const;

    std::optional<Rise> rise;
    /// Real time left of the landing boost.
    float boostLeft = 0;
    Vec3 childSavedPosition{0.0f};
};

}

#pragma once

#include <optional>

#include "modes/tube_race/flight.h"
#include "modes/tube_race/follower.h"

namespace bonko {
class TrailRenderer;
}

namespace bonko::TubeRace {

class CameraFollowRotate;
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
    /// Trails under the body that mark each landing on the track, and stay there.
    Ref<TrailRenderer> skidMark1;
    Ref<TrailRenderer> skidMark2;
    /// A plain follow camera for the road, which the race does not film with.
    Ref<CameraFollowRotate> roadCamera;
    /// What the race camera looks at: under the vehicle's root, eased toward the wall the vehicle rides.
    Ref<Object> CameraLookAt;

    void StartFly();
    /// A rear bump's speed factor, which also shakes the camera while it lasts.
    void ApplyTempMultiplicator(float multiplicator, float duration);
    /// Asks the race camera to shake, unless the vehicle has finished.
    void ShakeCamera(float intensity, float time);
    bool rising() const { return rise.has_value(); }
    /// Raises the road camera's smoothness to 75, by 40 a second.
    void IncreaseCamerasmoothness();

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    void PreRaceStep(float dt);
    void OnPathStep(float dt);
    void FlightStep(float dt);
    void Land();
    /// Eases the camera's target across the tube; on the first step after a landing, first centres it and lays skids.
    void CameraLookAtControl(bool landed, float dt);
    Quat PlaceRoot();
    /// The track within reach below, or just above, the falling vehicle.
    bool RaycastFindLand() const;
    /// Starts the rise of a take-off, stepped by the flight.
    void MakePlayerFly();

    std::optional<Rise> rise;
    /// Real time left of the landing boost.
    float boostLeft = 0;
    Vec3 childSavedPosition{0.0f};

    void EmitSkids(bool on);
    void AttachSkids();
    void StepSkids();

    /// The skid marks' places under the body.
    Vec3 skidT1{0.0f};
    Vec3 skidT2{0.0f};
    /// Real time left before the skid marks of a landing are left behind.
    float skidLeft = 0;
};

}

#pragma once

#include "engine/core/component.h"
#include "modes/tube_race/camera_framing.h"

namespace bonko {
class Camera;
class CameraRig;
class MotionBlur;
}

namespace bonko::TubeRace {

class PathFollower;

/// Films the player's vehicle: it tells the framing of each take-off, landing and the finish, and steps it onto the
/// camera rig, the lens and the motion blur in the late pass.
class RaceCamera : public Component {
public:
    Ref<CameraRig> rig;
    Ref<Camera> camera;
    Ref<MotionBlur> motionBlurEffect;
    Ref<PathFollower> player;
    CameraManagement management;

    /// None once the player has finished.
    void ShakeCamera(float intensity, float time);

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    bool wasOnPath = true;
    bool finishSeen = false;
};

}

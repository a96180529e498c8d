#pragma once

#include <optional>
#include <vector>

#include "base/math.h"
#include "engine/animation/camera_rig.h"

// How the race camera frames the player's vehicle: it eases between the track, flight and finish offsets, shakes on
// request and says when the motion blur belongs on. The scene's component steps it each frame onto its camera rig.
namespace bonko::TubeRace {

class CameraManagement {
public:
    static constexpr Vec3 kOnTrackOffset{0, 7, -10};
    static constexpr Vec3 kFlyingOffset{0, 8, -10};
    static constexpr Vec3 kFinishOffset{5, 9, -10};
    static constexpr float kFarClipPlane = 1000;
    static constexpr float kFieldOfView = 85;

    /// The vehicle took off (true) or landed (false).
    void PlayerFlyLand(bool fly);
    /// A newer shake sets its gain at once; the end of any shake stills the camera, also under a newer one.
    void ShakeCamera(float intensity, float time);
    /// After `startDelay`, stops the flight and landing blends and eases to `offset` in a second.
    void RaceFinish(Vec3 offset, float startDelay);

    void Step(float dt, CameraRig::Body& body, CameraRig::Noise& noise);

    bool motionBlur() const { return blur; }

private:
    /// Eases the offset from wherever it is, fast at first, and lands exactly after `duration`.
    struct Blend {
        Vec3 target;
        float delay;
        float duration;
        float t = 0;

        /// True once it has landed.
        bool Step(float dt, Vec3& offset);
    };

    void StepFinish(float dt, Vec3& offset);

    std::optional<Blend> flyLand;
    std::optional<Blend> finish;
    float finishDelay = 0;
    bool finishPending = false;
    std::optional<float> yawFall;
    bool landingYaw = false;
    std::optional<float> pendingGain;
    std::vector<float> shakes;
    bool blur = true;
};

}

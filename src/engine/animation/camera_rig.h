#pragma once

#include <optional>

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko {

/// Moves its object, usually the one with the `Camera`, after everything else has moved: it follows and aims, and
/// shakes the picture of a camera on the same object. A damping is the number of seconds in which it makes up all but
/// a hundredth of a lag; 0 is rigid.
class CameraRig : public Component {
public:
    /// How much of the followed object's rotation the offset shares.
    enum class Frame { World, Yaw, Target };

    struct Body {
        Vec3 followOffset{0, 4, -8};
        Frame frame = Frame::Yaw;
        /// Along each axis of that frame.
        Vec3 damping{0};
        float yawDamping = 0;
    };

    struct Noise {
        /// Scales the shake; 0 is still.
        float amplitudeGain = 0;
        /// Swings a second, roughly.
        float frequency = 9;
        /// The largest swings of the picture at a gain of 1, in shares of the screen's height.
        Vec2 amplitude{0.014f, 0.014f};
    };

    /// With none it stays where it is put.
    Ref<Object> follow;
    Body body;
    /// With none it keeps the rotation that it is given.
    Ref<Object> lookAt;
    /// From that object, in the same kind of frame as the follow offset.
    Vec3 lookOffset{0};
    float aimDamping = 0;
    Noise noise;

    /// Goes straight to its place in the next frame, as it does when enabled. For after a teleport.
    void Snap() { snapping = true; }

private:
    struct System;

    void OnEnable() override;
    void OnDisable() override;
    void Step();
    Quat FrameOf(const Object& target) const;
    float CatchUp(float damping) const;
    Vec3 Follow();
    /// The shake's swing in this frame.
    Vec2 Shake();

    bool snapping = true;
    /// The followed object, lagging.
    Pose anchor;
    Pose steady;
    std::optional<Pose> writtenLocal;
    float noisePhase = 0;
};

}

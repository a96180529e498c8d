#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko {
class SplinePath;
}

namespace bonko::TubeRace {

/// A camera that eases towards a place holder and turns to look at a target.
class CameraFollow : public Component {
public:
    float moveHardness = 1;
    float lookHardness = 1;
    /// Where the camera seeks to be.
    Ref<Object> placeHolder;
    Ref<Object> target;

private:
    void OnLateUpdate() override;
};

/// The road camera: at an offset from the target turned with the track's heading, looking down at a fixed pitch.
class CameraFollowRotate : public Component {
public:
    static constexpr float kPitch = 50;

    Ref<Object> target;
    Vec3 offsetPosition{0};
    /// Along the middle of the track.
    Ref<SplinePath> midPath;
    /// The target's nearest distance along `midPath`.
    float distanceTravelled = 0;
    /// Raised by the path follower; the placement does not use it.
    float smoothness = 0;
    float initoffsetz = 0;

    void Refresh();

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override { Refresh(); }
};

}

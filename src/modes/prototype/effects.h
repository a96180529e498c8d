#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko::prototype {

/// A coin that flies from a hit to the coin counter, spinning, and is gone after a moment.
class coinMove : public Component {
public:
    Ref<Object> coinObj;
    Ref<Object> coinPoint;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};

/// Removes its object `eTime` seconds after it appears.
class existTime : public Component {
public:
    float eTime = 2;

private:
    void OnFirstFrame() override;
};

/// Jolts the camera about its place for a moment.
class cameraJump : public Component {
public:
    /// Seconds between jolts.
    float jumpCD = 0.01f;
    bool jumpDO = true;
    /// Seconds that a shake lasts.
    float jumpLength = 0.5f;
    bool cameraJumpDO = false;
    Vec3 positionTemp{0};
    /// Units either way.
    float strength = 0.1f;

    void camera_jump();

private:
    void OnUpdate() override;
    Routine Settle();
    Routine Rest();
};

}

#pragma once

#include "engine/core/component.h"

namespace bonko {
class Camera;
}

namespace bonko::inline Thudley {

/// Keeps its object under the pointer.
class HoldByMouse : public Component {
public:
    Ref<bonko::Camera> camera;
    /// How far in front of the camera.
    float holdDeep = 1.5f;

    Ref<bonko::Camera> Camera() const { return camera; }
    void SetCamera(Ref<bonko::Camera> value) { camera = value; }
    /// Does now what it does every frame.
    virtual void ManualUpdate();

private:
    void OnUpdate() override { ManualUpdate(); }
};

/// Keeps its object facing another.
class LookAtTarget : public Component {
public:
    Ref<Object> target;

    Ref<Object> Target() const { return target; }
    void SetTarget(Ref<Object> value) { target = value; }
    /// Does now what it does every frame.
    void ManualUpdate();

private:
    void OnUpdate() override { ManualUpdate(); }
};

/// Both of those in one.
class HoldByMouseAndLookTarget : public HoldByMouse {
public:
    Ref<Object> target;

    Ref<Object> Target() const { return target; }
    void SetTarget(Ref<Object> value) { target = value; }
    void ManualUpdate() override;
};

/// Spins an object about its own z axis.
class RotateSimple : public Component {
public:
    Ref<Object> target;
    /// Degrees a second.
    float rotateSpeed = 360;

private:
    void OnUpdate() override;
};

}

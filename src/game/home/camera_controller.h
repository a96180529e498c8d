#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko {
class Camera;
}

namespace bonko::inline CameraSystem {

/// Hands the home's camera to the rooms.
class CameraController : public Component {
public:
    Ref<bonko::Camera> camera;

    /// The one created last; none once that is destroyed.
    static Ref<CameraController> Instance();
    /// Throws when there is no instance.
    static bonko::Camera& Camera() { return *Instance()->camera; }
    /// From the camera through the finger.
    static Ray PointerRay();

private:
    void OnCreate() override;
};

}

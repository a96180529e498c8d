#pragma once

#include "engine/core/component.h"

namespace bonko {
class Camera;
}

namespace bonko::inline Vorlan::inline UI {

/// Marks the camera on its object as the one that the interface is drawn through. It outlives scene loads.
class GUICamera : public Component {
public:
    static Ref<GUICamera> Instance();
    static void SetInstance(Ref<GUICamera> instance);

    Ref<bonko::Camera> Camera() const { return camera; }
    void SetCamera(Ref<bonko::Camera> value) { camera = value; }

private:
    void OnCreate() override;

    Ref<bonko::Camera> camera;
};

/// Hands the interface camera to the canvas on its object. The camera may come up to a frame later.
class SetGUICameraForCanvas : public Component {
private:
    void OnCreate() override;
    Routine SetWhenAvailable();
    bool TrySet();
};

}

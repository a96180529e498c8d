/*
 * Records the newest camera controller in a global slot, through which the static accessors reach
 * its camera.
 */
#include "game/home/camera_controller.h"

#include "base/global.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace bonko::inline CameraSystem {

namespace {
struct NewestCameraController {
    Ref<CameraController> instance;
};
}

Ref<CameraController> CameraController::Instance()
{
    return Global<NewestCameraController>().instance;
}

Ray CameraController::PointerRay()
{
    return Camera().ScreenPointToRay(Input::pointerPosition());
}

void CameraController::OnCreate()
{
    // Replaces an earlier one without asking, so the newest takes over.
    Global<NewestCameraController>().instance = this;
}

}

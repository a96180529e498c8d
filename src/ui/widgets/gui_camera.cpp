/*
 * Publishes one interface camera through a persistent singleton and gives it to canvases. A canvas
 * tries at once when created, then at the end of up to two frames, because it may be created
 * before the camera. If the retries fail too, an error is logged and the canvas is left unchanged.
 */
#include "ui/widgets/gui_camera.h"

#include "engine/gui/canvas.h"
#include "engine/render/camera.h"
#include "ui/persistent_singleton.h"

namespace bonko::inline Vorlan::inline UI {

namespace {
constexpr int kCameraRetries = 2;
}

Ref<GUICamera> GUICamera::Instance()
{
    return PersistentSingleton<GUICamera>::instance();
}

void GUICamera::SetInstance(Ref<GUICamera> instance)
{
    PersistentSingleton<GUICamera>::instance() = instance;
}

void GUICamera::OnCreate()
{
    if (PersistentSingleton<GUICamera>::Claim(*this, "Chỉ có một GUICamera được tồn tại ---> Xóa"))
        camera = object().Get<bonko::Camera>();
}

void SetGUICameraForCanvas::OnCreate()
{
    if (!TrySet())
        StartRoutine(SetWhenAvailable());
}

Routine SetGUICameraForCanvas::SetWhenAvailable()
{
    for (int retry = 0; retry < kCameraRetries; ++retry) {
        co_await EndOfFrame{};
        if (TrySet())
            co_return;
    }
    Log::Error("Cannot set GUICamera for canvas because GUICamera not exist!");
}

bool SetGUICameraForCanvas::TrySet()
{
    const Ref<GUICamera> gui = GUICamera::Instance();
    if (!gui || !gui->Camera())
        return false;
    // Set once: a later SetCamera does not reach this canvas.
    object().Require<Canvas>().worldCamera = gui->Camera();
    return true;
}

}

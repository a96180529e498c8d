#include "engine/render/renderer.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/environment.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/render/light.h"
#include "engine/render/motion_blur.h"
#include "engine/render/roster.h"

#include <chrono>

#ifdef __SANITIZE_ADDRESS__
/// The leak checker learns of the thread storage of libraries loaded at run time by hooking their lookups, and on some
/// layouts of the program the rasteriser's compiler libraries leave it a record that points nowhere, so that its scan
/// at exit crashes. That storage holds nothing of ours: the checker still reads every thread's stack and its storage
/// set up at start.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace bonko {
namespace {

/// By index, so that a drawable that breaks the rules and changes the scene does no worse than skip another.
template <class Visit>
void ForEachDrawable(const Visit& visit)
{
    const std::vector<Drawable*>& drawables = Roster<Drawable>::all();
    for (std::size_t i = 0; i < drawables.size(); ++i)
        Guarded([&] { visit(*drawables[i]); });
}

}

Renderer::Renderer(Display& display)
    : display(display), painter(std::make_unique<gl::FramePainter>()), hook(Phase::Draw, [this] { DrawFrame(); })
{}

Renderer::~Renderer() = default;

void Renderer::DrawFrame()
{
    if (enabled)
        Draw();
}

void Renderer::Draw()
{
    const auto start = std::chrono::steady_clock::now();
    const IVec2 pixels = glm::max(IVec2(Screen::viewport().size()), 1);
    // The overlay comes first, for what it covers need not be drawn beneath it.
    OverlayList overlay;
    ForEachDrawable([&](Drawable& drawable) { drawable.DrawOverlay(overlay); });
    const float coveredShare = overlay.CoveredFromBottom(Screen::size().x) / Screen::size().y;
    painter->Begin(pixels, coveredShare);
    const float motionBlur = DrawCameras(pixels);
    ShowLastFrame();
    painter->EndWorld(motionBlur);
    painter->DrawOverlay(overlay, Screen::size());

    lastStats = painter->Finish();
    lastStats.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    lastCorner = IVec2(Screen::viewport().min);
}

void Renderer::ShowLastFrame()
{
    // The main thread prepares a world's triangles while the rasteriser's threads fill them in, but the smoothing and
    // the overlay that follow leave it only waiting. Waiting here instead, once this frame's world is handed over,
    // lets those threads finish the last frame while the main thread prepares this one. A hidden display waits in
    // the same place, so that it keeps the same pace.
    if (display.visible() && painter->holdsPicture()) {
        painter->Present(lastCorner);
        display.Swap();
    } else
        painter->AwaitDrawing();
}

float Renderer::DrawCameras(IVec2 pixels)
{
    float motionBlur = 0;
    for (const Camera* camera : Camera::All()) {
        DrawList list(*camera);
        ForEachDrawable([&](Drawable& drawable) {
            if (camera->cullingMask >> drawable.object().layer & 1)
                drawable.Draw(list);
        });
        painter->DrawView({.list = list,
                           .atmosphere = Environment::InEffect(),
                           .lighting = Light::Gather(list),
                           .projection = camera->projection(),
                           .pixels = pixels});
        if (const Ref<MotionBlur> blur = camera->object().Get<MotionBlur>(); blur && blur->enabled())
            motionBlur = std::max(motionBlur, blur->strength);
    }
    return motionBlur;
}

Bitmap Renderer::Screenshot()
{
    Draw();
    return painter->Read();
}

void Renderer::SaveScreenshot(const std::filesystem::path& pngFile)
{
    SavePng(Screenshot(), pngFile);
}

}

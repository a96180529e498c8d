/*
 * Carries points from one canvas to another, and from the screen into a rectangle. The canvas
 * conversions share one scratch object, which is parented to the source, placed and measured, then
 * parented to the target and read back, so the transform hierarchy does the arithmetic. The screen
 * conversions cast a ray at the rectangle's plane instead, and take a render mode and camera such
 * as GetCanvasRenderModeAndCamera returns.
 */
#include "framework/util/canvas_extension.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/gui/projection.h"
#include "engine/render/camera.h"

namespace bonko {
namespace {

constexpr Vec2 kMiddle{0.5f};

struct Syncer {
    Ref<RectTransform> rect;
};

/// A nested canvas is drawn as its root is, whatever its own fields say.
const Canvas& RootOf(const Canvas& canvas)
{
    return canvas.object().Require<Canvas>().rootCanvas();
}

}

Ref<Camera> CanvasExtension::GetRenderCamera(const Canvas& canvas)
{
    const Canvas& root = RootOf(canvas);
    return root.renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root.worldCamera;
}

RectTransform& CanvasExtension::RectSyncer()
{
    // A reference to the shared slot, not a copy, so that an object created below is found again
    // by the next call.
    Ref<RectTransform>& rect = Global<Syncer>().rect;
    if (!rect)
        rect = RectOf(Object::Create("Canvas Extension - Rect Syncer"));
    return *rect;
}

void CanvasExtension::AdjustRectSyncer()
{
    // With pivot and anchors in the middle, the anchored position is the offset from the parent's
    // centre, whatever the parent's size.
    RectSyncer().SetPivot(kMiddle);
    RectSyncer().SetAnchors(kMiddle, kMiddle);
}

Vec3 CanvasExtension::TransformWorldPoint(RectTransform& fromCanvas, RectTransform& toCanvas, Vec3 fromWorldPoint)
{
    Object& syncer = RectSyncer().object();
    syncer.SetParent(fromCanvas.object());
    // Comes before the anchored position is read, since that value depends on the pivot and
    // anchors in force.
    AdjustRectSyncer();
    syncer.SetPosition(fromWorldPoint);
    // The anchored position has only x and y, so the depth is taken from the local position.
    const Vec3 offset(RectSyncer().anchoredPosition(), syncer.localPosition().z);

    syncer.SetParent(toCanvas.object());
    // The same numbers now count in the target's space, so its scale and rotation apply: an offset
    // of (100, 0, 0) under a scale of 0.01 ends up 1 unit from its origin.
    syncer.SetLocalPosition(offset);
    const Vec3 point = syncer.position();
    // The position has to be read before this. Detaching keeps the scratch object out of both
    // canvases' trees between calls.
    syncer.SetParent(nullptr);
    return point;
}

Vec3 CanvasExtension::TransformWorldPoint(RectTransform& toCanvas, const RectTransform& fromRect)
{
    if (const Ref<Canvas> fromCanvas = Canvas::Of(fromRect.object()))
        return TransformWorldPoint(fromCanvas->rectTransform(), toCanvas, fromRect.object().position());
    Log::Info("Cannot found canvas of this rect");
    return Vec3(0);
}

Vec3 CanvasExtension::TransformWorldPoint(const Canvas& toCanvas, const RectTransform& fromRect)
{
    return TransformWorldPoint(toCanvas.rectTransform(), fromRect);
}

Vec2 UiRectExtension::ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screenPoint, RenderMode canvasRenderMode,
                                              Ref<Camera> canvasCamera)
{
    if (canvasRenderMode == RenderMode::WorldSpace)
        throw std::invalid_argument("Cannot support RenderMode: WorldSpace");
    // Only camera space passes the camera on; for an overlay the caller's camera is ignored and
    // the ray is made without one.
    const Ray ray = ScreenRay(canvasRenderMode == RenderMode::ScreenSpaceCamera ? canvasCamera : nullptr, screenPoint);
    return PointOnPlane(rect.object().worldMatrix(), ray).value_or(Vec2(0));
}

Vec2 UiRectExtension::ViewportPointToLocalPoint(const RectTransform& rect, Vec2 viewportPoint,
                                                RenderMode canvasRenderMode, Ref<Camera> canvasCamera)
{
    // Viewport coordinates run from 0 to 1: (0.5, 0.5) on a 1920 by 1080 screen becomes (960,
    // 540).
    return ScreenPointToLocalPoint(rect, viewportPoint * Screen::size(), canvasRenderMode, canvasCamera);
}

UiRectExtension::RenderModeAndCamera UiRectExtension::GetCanvasRenderModeAndCamera(const RectTransform& rect)
{
    // A rectangle on no canvas is read as if on an overlay, as the projections can do nothing else with it.
    const Ref<Canvas> nearest = Canvas::Of(rect.object());
    if (!nearest)
        return {};
    const Canvas& canvas = RootOf(*nearest);
    // A world-space root with a camera is reported as camera space too, because
    // ScreenPointToLocalPoint throws for WorldSpace but can cast a ray from that camera.
    if (canvas.renderMode == RenderMode::ScreenSpaceCamera || canvas.worldCamera)
        return {RenderMode::ScreenSpaceCamera, canvas.worldCamera};
    return {};
}

RenderMode UiRectExtension::GetCanvasRenderMode(const RectTransform& rect)
{
    return GetCanvasRenderModeAndCamera(rect).canvasRenderMode;
}

}

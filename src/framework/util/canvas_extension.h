#pragma once

#include "engine/gui/canvas.h"
#include "engine/gui/rect_transform.h"

namespace bonko {

namespace CanvasExtension {

/// None for an overlay, even one that has a world camera.
Ref<Camera> GetRenderCamera(const Canvas& canvas);

/// The scratch rectangle of the conversions below, made whenever it is missing.
RectTransform& RectSyncer();
/// Centres its pivot and anchors.
void AdjustRectSyncer();

/// The world point that lies on one canvas where this one lies on another, measured from their middles.
Vec3 TransformWorldPoint(RectTransform& fromCanvas, RectTransform& toCanvas, Vec3 fromWorldPoint);
/// The same for a rectangle's position; zero, with a line in the log, when it is on no canvas.
Vec3 TransformWorldPoint(RectTransform& toCanvas, const RectTransform& fromRect);
Vec3 TransformWorldPoint(const Canvas& toCanvas, const RectTransform& fromRect);

}

namespace UiRectExtension {

/// A point in the rectangle's own space; zero when it has none there. `WorldSpace` throws.
Vec2 ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screenPoint, RenderMode canvasRenderMode,
                             Ref<Camera> canvasCamera);
Vec2 ViewportPointToLocalPoint(const RectTransform& rect, Vec2 viewportPoint, RenderMode canvasRenderMode,
                               Ref<Camera> canvasCamera);

struct RenderModeAndCamera {
    RenderMode canvasRenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> canvasCamera;
};

/// What those two want for a rectangle: camera space when its canvas is in it or has a camera, else an overlay
/// (also for a rectangle on no canvas).
RenderModeAndCamera GetCanvasRenderModeAndCamera(const RectTransform& rect);
RenderMode GetCanvasRenderMode(const RectTransform& rect);

}

}

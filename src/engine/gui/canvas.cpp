/*
 * Fits root canvases to the screen or their camera, and turns the graphics below a canvas into
 * triangle batches. Enabled canvases register in one global list, which the per-frame fitting and
 * the drawing order both read. Mode and camera come from the root canvas, so a nested canvas
 * resolves them through its ancestors. A canvas that sorts itself repaints its mesh on each draw
 * and hands the batches either to a camera's draw list or to the overlay list, never to both.
 */
#include "engine/gui/canvas.h"

#include "base/global.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/gui/drawing/canvas_walk.h"
#include "engine/gui/graphic.h"
#include "engine/gui/layout/layout.h"
#include "engine/gui/pointer/pointer_router.h"
#include "engine/gui/projection.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace bonko {
namespace {

// Layers stay apart as long as sorting orders differ by less than this. Foreground with order 0
// gives 1048576 and so beats Default with order 1000.
constexpr int kOrdersPerLayer = 1 << 20;
/// A graphic may swell by this much, as in a bounce, before its sprites are drawn afresh at twice the resolution.
constexpr float kSwellAllowance = 1.3f;
constexpr float kLowestResolution = 0.25f;

/// The enabled canvases, and what runs on their behalf in every frame.
struct EnabledCanvases {
    std::vector<Ref<Canvas>> inEnablingOrder;
    PointerRouter router;
    // The hook captures `this`, so the struct has to stay where it was built. It is declared after
    // the router that it uses, and is therefore destroyed before it.
    PhaseHook route{Phase::InputEvents, [this] { router.Route(); }};
    PhaseHook fit{Phase::Layout, Canvas::FitAllToScreen};
};

/// A graphic's scale on its canvas as a power of two, which keeps scale animations from filling the atlas.
float ResolutionFor(float scale)
{
    // Scales 1 and 1.3 both give 1, while 1.4 gives 2. The lower bound also keeps zero out of the
    // logarithm.
    return std::exp2(std::ceil(std::log2(std::max(scale / kSwellAllowance, kLowestResolution))));
}

float ScaleOf(const Mat4& toWorld)
{
    // The longer of the x and y axes counts, so a graphic stretched one way is sharp enough along
    // that way.
    return std::max(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])));
}

MeshBuilder::Brush BrushFor(const Graphic& graphic, const Inherited& inherited)
{
    MeshBuilder::Brush brush{inherited.toWorld, graphic.color, graphic.stateTint};
    brush.tint.a *= inherited.alpha;
    brush.clip = inherited.clip;
    if (const auto& material = graphic.material) {
        brush.tint = brush.tint * material->color;
        brush.grey = material->grey;
        brush.additive = material->blend == Blend::Additive;
    }
    return brush;
}

/// The area that a graphic paints opaquely, if it is an upright rectangle that does.
std::optional<Rect> CoverOf(const Graphic& graphic, const MeshBuilder::Brush& brush)
{
    const Mat4& toWorld = brush.toWorld;
    // Anything see-through, additive, clipped or turned may leave some of the rectangle's
    // background visible, so it is no cover.
    if (!graphic.fillsItsRectangle() || brush.color.a * brush.tint.a < 1 || brush.additive || brush.clip ||
        toWorld[0].y != 0 || toWorld[1].x != 0)
        return std::nullopt;
    const Rect rect = graphic.rectTransform().rect();
    const Vec2 from(toWorld * Vec4(rect.min, 0, 1));
    const Vec2 to(toWorld * Vec4(rect.max, 0, 1));
    // A negative scale swaps the corners, so they are sorted again.
    return Rect{glm::min(from, to), glm::max(from, to)};
}

}

RectTransform& Canvas::rectTransform() const
{
    return RectOf(object());
}

Ref<Canvas> Canvas::Of(const Object& object)
{
    if (const Ref<Canvas> own = object.Get<Canvas>())
        return own;
    // The nearest canvas wins: the search climbs one parent at a time and ends without a result
    // above the root object.
    return object.parent() ? Of(*object.parent()) : nullptr;
}

Canvas& Canvas::rootCanvas()
{
    return isRootCanvas() ? *this : Of(*object().parent())->rootCanvas();
}

bool Canvas::isRootCanvas() const
{
    return !object().parent() || !Of(*object().parent());
}

RenderMode Canvas::effectiveMode()
{
    const Canvas& root = rootCanvas();
    const bool lacksCamera = root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera;
    return lacksCamera ? RenderMode::ScreenSpaceOverlay : root.renderMode;
}

Ref<Camera> Canvas::renderCamera()
{
    if (effectiveMode() == RenderMode::ScreenSpaceOverlay)
        return nullptr;
    // Only a world canvas can reach the main camera here, since a camera canvas without a camera
    // already counts as an overlay.
    return rootCanvas().worldCamera ? rootCanvas().worldCamera : Camera::Main();
}

std::vector<Ref<Canvas>> Canvas::InDrawingOrder()
{
    std::vector<Ref<Canvas>> canvases = Global<EnabledCanvases>().inEnablingOrder;
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas->sortsItself(); });
    // Sorts by camera depth, then layer and order, then distance, with overlays after everything
    // that has a camera. The distance is negated so that farther canvases come first: -10 sorts
    // before -5. The sort must be stable, as equals keep their enabling order.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        const Ref<Camera> camera = canvas->renderCamera();
        if (!camera)
            return std::tuple{std::numeric_limits<int>::max(), canvas->combinedOrder(), 0.0f};
        const float distance = camera->WorldToViewportPoint(canvas->rootCanvas().object().position()).z;
        return std::tuple{camera->depth, canvas->combinedOrder(), -distance};
    });
    return canvases;
}

void Canvas::FitAllToScreen()
{
    // By index: a size-changed hook may switch canvases on and off.
    const auto& canvases = Global<EnabledCanvases>().inEnablingOrder;
    for (std::size_t i = 0; i < canvases.size(); ++i)
        canvases[i]->FitToScreen();
    // Runs once after all canvases have their size, so that the layouts settle on the final sizes.
    Layout::Flush();
}

void Canvas::Draw(DrawList& list)
{
    // A camera canvas goes only to its own camera's list, but a world canvas is added to the list
    // of whichever camera is drawing.
    const RenderMode mode = effectiveMode();
    const bool inWorld = mode == RenderMode::WorldSpace;
    if (!sortsItself() || mode == RenderMode::ScreenSpaceOverlay ||
        (!inWorld && &list.camera() != renderCamera().get()))
        return;
    Paint();
    WorldPlacement placement{.order = combinedOrder(), .sortPoint = rootCanvas().object().position()};
    // A camera that moves in physics steps is drawn between two of them, and its canvas has to come along.
    if (const Object& eye = list.camera().object(); !inWorld)
        placement.toWorld = eye.drawMatrix() * glm::inverse(eye.worldMatrix());
    for (const TriangleBatch& batch : mesh.batches())
        list.Add(batch, placement);
}

void Canvas::DrawOverlay(OverlayList& list)
{
    if (!sortsItself() || effectiveMode() != RenderMode::ScreenSpaceOverlay)
        return;
    Paint();
    for (const TriangleBatch& batch : mesh.batches())
        list.Add(batch, combinedOrder());
    for (const Rect& cover : covers)
        list.AddCover(cover);
}

void Canvas::OnAttach()
{
    rectTransform();
}

void Canvas::OnEnable()
{
    Drawable::OnEnable();
    Global<EnabledCanvases>().inEnablingOrder.emplace_back(*this);
    // Fits at once, so that the canvas need not wait for the next layout phase to have its size.
    FitToScreen();
}

void Canvas::OnDisable()
{
    Drawable::OnDisable();
    std::erase(Global<EnabledCanvases>().inEnablingOrder, Ref<Canvas>(*this));
    mesh.Clear();
    covers.clear();
}

int Canvas::combinedOrder() const
{
    return static_cast<int>(sortingLayer) * kOrdersPerLayer + sortingOrder;
}

void Canvas::FitToScreen()
{
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas())
        return;

    // An overlay's world units are screen units, so its centre is half the screen: (500, 250) for
    // 1000 by 500.
    Pose pose{Vec3(Screen::size() / 2.0f, 0)};
    float scale = 1;
    if (const Ref<Camera> camera = renderCamera()) {
        pose = {camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance}), camera->object().rotation()};
        const Vec3 rightEdge = camera->ViewportToWorldPoint({1, 0.5f, planeDistance});
        // Makes the canvas span the camera's view at that distance. If the right edge is 5 world
        // units from the centre and the screen is 1000 units wide, the scale is 2 * 5 / 1000 =
        // 0.01.
        scale = 2 * glm::distance(pose.position, rightEdge) / Screen::size().x;
    }
    if (RectTransform& rect = rectTransform(); rect.size() != Screen::size() || rect.pivot() != Vec2{0.5f})
        rect.Place(Vec2{0.5f}, Vec2(pose.position), Screen::size());
    // Comes after `Place`, which is given only x and y; this sets the depth and rotation as well.
    if (object().pose() != pose)
        object().SetPose(pose);
    if (object().localScale() != Vec3{scale})
        object().SetLocalScale(Vec3{scale});
}

void Canvas::Paint()
{
    const Mat4 rootToWorld = rootCanvas().object().worldMatrix();
    const float rootScale = ScaleOf(rootToWorld);
    const Ref<Camera> camera = renderCamera();
    const Vec3 center(rootToWorld[3]);
    // One canvas unit to the camera's right; its length on the screen gives the pixels per unit,
    // whatever the camera's distance.
    const Vec3 step = (camera ? camera->object().right() : kRight) * rootScale;
    const float pixelsPerUnit =
        glm::distance(WorldToScreen(camera, center), WorldToScreen(camera, center + step)) * Screen::pixelsPerUnit();

    mesh.Clear();
    covers.clear();
    // Rejects zero, infinity and NaN. A root scaled to nothing ends here too, before `rootScale`
    // is used as a divisor below. The mesh is already cleared, so nothing stale is drawn.
    if (!std::isnormal(pixelsPerUnit))
        return;
    WalkCanvas(*this, WalkPurpose::Drawing, [&](Graphic& graphic, const Inherited& inherited) {
        MeshBuilder::Brush brush = BrushFor(graphic, inherited);
        // Relative to the root, because `pixelsPerUnit` already includes the root's scale.
        const float scale = ScaleOf(brush.toWorld) / rootScale;
        if (brush.color.a * brush.tint.a <= 0 || scale == 0)
            return;
        brush.pixelsPerUnit = pixelsPerUnit * ResolutionFor(scale);
        mesh.Begin(brush);
        graphic.BuildMesh(mesh);
        if (const std::optional<Rect> cover = CoverOf(graphic, brush))
            covers.push_back(*cover);
    });
}

}

/*
 * Finds the graphics under a screen point by casting a ray for each canvas, and works out how much
 * of an object can be seen. Hits are gathered in drawing order and then reversed, so what is drawn
 * last comes first. `Top` and `Reaches` are built on `All` and share its rules. `IsVisible` uses
 * rectangles and alpha instead, and takes no account of things drawn over the object.
 */
#include "engine/gui/pointer/raycast.h"

#include "engine/core/screen.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/drawing/canvas_walk.h"
#include "engine/gui/drawing/clip_region.h"
#include "engine/gui/enabled_components.h"
#include "engine/gui/graphic.h"
#include "engine/gui/mask.h"
#include "engine/gui/projection.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace bonko {
namespace {

constexpr float kFadedOutAlpha = 0.01f;

/// `seenThroughCamera` rules out what lies behind the ray's start.
bool Hits(const Ray& ray, bool seenThroughCamera, const Graphic& graphic, const Inherited& inherited)
{
    const Rect& rect = graphic.rectTransform().rect();
    // Testing in the graphic's own space lets a turned or scaled graphic be treated as an upright
    // rectangle. The padding is in those units too.
    const auto local = PointOnPlane(inherited.toWorld, ray);
    if (!local || !Rect{rect.min - graphic.raycastPadding, rect.max + graphic.raycastPadding}.Contains(*local))
        return false;
    const Vec3 world(inherited.toWorld * Vec4(*local, 0, 1));
    // `PointOnPlane` meets the whole line, including the part behind the start. An overlay's ray
    // starts at z = 0, and its graphics may lie on either side of that.
    if (seenThroughCamera && glm::dot(world - ray.origin, ray.direction) < 0)
        return false;
    return !inherited.clip || inherited.clip->Contains(world);
}

Rect Overlap(const Rect& a, const Rect& b)
{
    // Rectangles that do not meet give an empty one, not a negative one: 0 to 10 and 20 to 30 give
    // 20 to 20. Otherwise two negative sides would multiply to a positive area in `IsVisible`.
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

bool CanvasesAreEnabled(const Object& object)
{
    // Climbs from canvas to canvas. A disabled one ends the loop early and fails the last test.
    Ref<Canvas> canvas = Canvas::Of(object);
    while (canvas && canvas->enabled() && !canvas->isRootCanvas())
        canvas = Canvas::Of(*canvas->object().parent());
    return canvas && canvas->enabled();
}

}

std::vector<Ref<Object>> GuiRaycast::All(Vec2 screenPoint)
{
    std::vector<Ref<Object>> hits;
    for (const Ref<Canvas>& canvas : Canvas::InDrawingOrder()) {
        const Ref<Camera> camera = canvas->renderCamera();
        if (!camera && canvas->effectiveMode() == RenderMode::WorldSpace)
            continue;
        const Ray ray = ScreenRay(camera, screenPoint);
        WalkCanvas(*canvas, WalkPurpose::Tapping, [&](Graphic& graphic, const Inherited& inherited) {
            if (graphic.raycastTarget && Hits(ray, bool(camera), graphic, inherited))
                hits.emplace_back(graphic.object());
        });
    }
    std::ranges::reverse(hits);
    return hits;
}

Ref<Object> GuiRaycast::Top(Vec2 screenPoint)
{
    const std::vector<Ref<Object>> hits = All(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool GuiRaycast::Reaches(Vec2 screenPoint, const Object& target)
{
    const Ref<Object> top = Top(screenPoint);
    return top && top->IsWithin(target);
}

bool GuiRaycast::IsVisible(Object& object)
{
    if (!object.activeInHierarchy() || !CanvasesAreEnabled(object))
        return false;
    const Graphic* graphic = FirstEnabled<Graphic>(object);
    // The graphic's own alpha counts only without children, since a see-through parent may still
    // show them.
    const bool bare = graphic && object.childCount() == 0;
    const Rect shown = VisibleRect(object);
    return InheritedAlpha(object) * (bare ? graphic->color.a : 1) > kFadedOutAlpha &&
           shown.width() * shown.height() > 0;
}

Rect GuiRaycast::VisibleRect(Object& object)
{
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    if (!rect)
        return {};
    Rect shown = Overlap(rect->screenRect(), {Vec2{0}, Screen::size()});
    // Masks are looked up from the parent on, so the object's own does not cut it. A canvas with
    // its own sorting ends the climb before the masks above it apply.
    for (const Object* at = &object; at->parent(); at = at->parent()) {
        if (const Canvas* canvas = FirstEnabled<Canvas>(*at); canvas && canvas->overrideSorting)
            break;
        if (const Mask* mask = FirstEnabled<Mask>(*at->parent()))
            shown = Overlap(shown, mask->rectTransform().screenRect());
    }
    return shown;
}

}

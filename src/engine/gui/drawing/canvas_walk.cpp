/*
 * Walks the object tree under a canvas depth first and hands each graphic that counts for the
 * purpose its matrix, opacity and clip region. Inherited is passed down by value, so what one
 * branch changes never reaches its siblings. Parents come before children and children in their
 * order, which gives the order from bottom to top. WalkCanvas first gathers what the objects above
 * the canvas contribute, then starts the descent.
 */
#include "engine/gui/drawing/canvas_walk.h"

#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/drawing/clip_region.h"
#include "engine/gui/enabled_components.h"
#include "engine/gui/graphic.h"
#include "engine/gui/mask.h"

namespace bonko {
namespace {

/// The components of one object that shape a walk.
struct Roles {
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;

    explicit Roles(const Object& object)
    {
        // The three classes are final, and comparing types is far cheaper than casting.
        for (const auto& component : object.components()) {
            // A canvas is noted even when disabled, because it then hides everything below it; a
            // disabled group or mask merely has no effect.
            if (typeid(*component) == typeid(Canvas))
                canvas = static_cast<const Canvas*>(component.get());
            else if (component->enabled() && typeid(*component) == typeid(CanvasGroup))
                group = static_cast<const CanvasGroup*>(component.get());
            else if (component->enabled() && typeid(*component) == typeid(Mask))
                mask = static_cast<const Mask*>(component.get());
        }
    }

    void ApplyTo(Inherited& inherited) const
    {
        if (canvas && !canvas->enabled())
            inherited.alpha = 0;
        if (canvas && !(canvas->enabled() && canvas->receivesTaps))
            inherited.takesTaps = false;
        if (group) {
            // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. The clamp keeps a group from
            // raising the opacity it inherits.
            inherited.alpha *= Clamp01(group->alpha);
            inherited.takesTaps &= group->blocksRaycasts;
        }
    }
};

struct Walk {
    const Canvas& start;
    WalkPurpose purpose;
    bool interpolated;
    const std::function<void(Graphic&, const Inherited&)>& visit;

    void Descend(const Object& object, Inherited inherited) const
    {
        const Roles roles(object);
        // A nested canvas that sorts itself needs a walk of its own; the starting canvas is
        // exempt, or its own walk would end here.
        if (roles.canvas && roles.canvas != &start && roles.canvas->overrideSorting)
            return;
        roles.ApplyTo(inherited);
        // The whole branch can be skipped, since nothing further down raises a zero alpha or turns
        // taps back on. A group faded to 0 still takes taps as long as it blocks raycasts.
        if (purpose == WalkPurpose::Drawing ? inherited.alpha <= 0 : !inherited.takesTaps)
            return;

        inherited.toWorld = interpolated ? object.drawMatrix() : object.worldMatrix();
        for (const auto& component : object.components()) {
            if (auto* graphic = component->enabled() ? dynamic_cast<Graphic*>(component.get()) : nullptr)
                visit(*graphic, inherited);
        }

        // Lives on this call's stack, so a visitor must not keep the clip pointer after it
        // returns. The graphics of the mask's own object were visited above and are not cut by it.
        ClipRegion narrowed;
        if (roles.mask) {
            if (inherited.clip)
                narrowed = *inherited.clip;
            narrowed.Intersect(roles.mask->rectTransform().rect(), roles.mask->cornerRadius, inherited.toWorld);
            inherited.clip = &narrowed;
        }
        for (const Object* child : object.children()) {
            if (child->activeSelf())
                Descend(*child, inherited);
        }
    }
};

}

void WalkCanvas(Canvas& canvas, WalkPurpose purpose, const std::function<void(Graphic&, const Inherited&)>& visit)
{
    // Groups reach into a canvas that sorts itself; masks do not.
    Inherited inherited;
    for (const Object* above = canvas.object().parent(); above; above = above->parent())
        Roles(*above).ApplyTo(inherited);
    // Only a canvas in the world can ride on a body that moves in physics steps.
    const bool interpolated = purpose == WalkPurpose::Drawing && canvas.effectiveMode() == RenderMode::WorldSpace;
    Walk{canvas, purpose, interpolated, visit}.Descend(canvas.object(), inherited);
}

}

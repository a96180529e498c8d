/*
 * Measures each rider's distance to the eye in the late pass and switches its drawables only when
 * the answer changes. The riders are copied from the bodies once, on the first frame, so a body
 * added later is not watched.
 */
#include "modes/tube_race/clear_view.h"

#include "engine/core/object.h"
#include "engine/render/drawable.h"

namespace bonko::TubeRace {

void ClearView::OnFirstFrame()
{
    riders.clear();
    for (const Ref<Object>& body : bodies)
        if (body)
            riders.push_back({.body = body});
}

void ClearView::OnLateUpdate()
{
    if (!eye)
        return;
    const Vec3 at = eye->position();
    // With a clearance of 11, a visible rider at 10 gives true against false and is hidden; next
    // frame, still at 10, it gives true against true and is left alone.
    for (Rider& rider : riders)
        if (rider.body && (glm::distance(rider.body->position(), at) < clearance) != rider.hidden)
            rider.hidden ? Show(rider) : Hide(rider);
}

void ClearView::Hide(Rider& rider)
{
    rider.hidden = true;
    for (const Ref<Drawable>& renderer : rider.body->GetAllInChildren<Drawable>())
        if (renderer->enabled()) {
            renderer->SetEnabled(false);
            rider.switchedOff.push_back(renderer);
        }
}

void ClearView::Show(Rider& rider)
{
    rider.hidden = false;
    for (const Ref<Drawable>& renderer : rider.switchedOff)
        if (renderer)
            renderer->SetEnabled(true);
    rider.switchedOff.clear();
}

}

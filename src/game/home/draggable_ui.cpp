/*
 * Follows one finger from press to release, then restores the local position the element had at
 * the press. Release and disabling both end in EndDrag, which acts once per drag.
 */
#include "game/home/draggable_ui.h"

#include "engine/core/object.h"
#include "engine/gui/pointer/raycast.h"
#include "engine/gui/rect_transform.h"

namespace bonko {

void DraggableUI::OnPointerDown(const PointerEvent& event)
{
    // A second finger would take the place it has been dragged to for its home.
    if (isDragging || !IsUnder(event.position))
        return;
    isDragging = true;
    wasInterrupted = false;
    fingerId = event.fingerId;
    localOriginalPos = object().localPosition();
    OnStartDrag.Invoke();
}

void DraggableUI::OnDrag(const PointerEvent& event)
{
    // Converted through the parent's rectangle, because a local position is relative to the
    // parent.
    if (isDragging && event.fingerId == fingerId)
        object().SetLocalPosition(Vec3(RectOf(*object().parent()).ScreenToLocal(event.position), 0));
}

void DraggableUI::OnPointerUp(const PointerEvent& event)
{
    if (event.fingerId == fingerId)
        EndDrag();
}

void DraggableUI::OnDisable()
{
    // Noted before EndDrag, which clears isDragging and whose listeners may ask WasInterrupted.
    wasInterrupted = isDragging;
    EndDrag();
}

void DraggableUI::EndDrag()
{
    // Cleared before the listeners run, so a nested call returns here.
    if (!std::exchange(isDragging, false))
        return;
    object().SetLocalPosition(localOriginalPos);
    OnEndDrag.Invoke();
}

bool DraggableUI::IsUnder(Vec2 screenPoint) const
{
    // Any hit counts, not just the first, but its nearest DraggableUI must be this one; a nested
    // one keeps its own presses.
    return std::ranges::any_of(GuiRaycast::All(screenPoint), [this](const Ref<Object>& hit) {
        return hit->GetInParent<DraggableUI>().get() == this;
    });
}

}

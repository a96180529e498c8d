/*
 * Follows a press from the frame it lands on the scroll view until it is let go. While it is held,
 * the scroll position is written to the view as tab indices; on release, a horizontal view is told
 * to snap or to open a neighbour.
 */
#include "ui/tabs/tab_interactives.h"

#include "engine/core/time.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/pointer/raycast.h"
#include "engine/input/input.h"
#include "ui/tabs/tab_motors.h"
#include "ui/tabs/tab_view.h"

namespace bonko::inline Vorlan::inline TabSystem {

namespace {
/// In units a second.
constexpr float kFlickSpeed = 850;
}

void TabInteractiveScrollViewSimple::OnUpdate()
{
    if (!ScrollsOneWay(*scrollRect) || TabView()->TabCount() == 0)
        return;
    if (Input::pointerDown())
        touchDownValid = GuiRaycast::Reaches(Input::pointerPosition(), scrollRect->object());
    if (!touchDownValid)
        return;

    // False in the frame of the release, so the snap check runs once per press.
    touchDownValid = Input::pointerHeld() && !Input::pointerUp();
    if (touchDownValid)
        FollowScrollView();
    else if (scrollRect->horizontal && !TabView()->IsBlockInteractive())
        CheckSnapOrMoveToNext();
}

void TabInteractiveScrollViewSimple::FollowScrollView()
{
    const float scrolled = scrollRect->normalizedPosition(scrollRect->horizontal ? kHorizontal : kVertical);
    // With 5 tabs, a scroll of 0.3 gives 1.2. Both indices are set silently, so modules hear of
    // them together in one notification.
    const float smooth = float(TabView()->TabCount() - 1) * scrolled;
    SetCurrentTabIndex(TabView()->NearestTab(smooth), false);
    SetCurrentSmoothTabIndex(smooth, false);
    NotifyTabViewTransition();
}

void TabInteractiveScrollViewSimple::CheckSnapOrMoveToNext()
{
    TabSystem::TabView& view = *TabView();
    // From here on the view moves the pages; a glide of their own would fight it.
    const float velocity = std::exchange(scrollRect->velocity.x, 0);
    if (std::abs(velocity) < kFlickSpeed)
        return view.SnapTab();

    const float smooth = view.CurrentSmoothTabIndex();
    // Floor plus one, not ceil, so that a flick from exactly 2 still reaches 3; from 1.2 the
    // targets are 2 and 1.
    const int target = view.NearestTab(velocity < 0 ? std::floor(smooth) + 1 : std::ceil(smooth) - 1);
    const float seconds = Time::deltaTime();
    const float swipeSpeed = seconds > 0 ? std::abs(smooth - view.PreSmoothTabIndex()) / seconds : 0;
    // Distance over speed: 0.8 of a tab at 4 tabs a second takes 0.2 seconds. `snapSpeed` is the
    // floor, also when no time has passed.
    view.OpenTab(target, std::abs(float(target) - smooth) / std::max(swipeSpeed, view.snapSpeed));
}

}

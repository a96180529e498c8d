/*
 * Draws the view's smooth index in two ways: as a marker that glides over a row of dots, and as
 * the scroll position of a row of pages. The dot motor builds its row in the first frame, keeps it
 * in step through the add and remove calls, and moves the marker in each late update. The scroll
 * motor acts only when a transition is notified.
 */
#include "ui/tabs/tab_motors.h"

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/layout.h"
#include "ui/tabs/tab_view.h"

namespace bonko::inline Vorlan::inline TabSystem {

void TabMotorDotSimple::OnFirstFrame()
{
    Object& container = normalDotContainer->object();
    // The loop ends because DestroyNow lowers the count at once; a deferred destroy would leave it
    // as it was.
    while (container.childCount() > 0)
        DestroyNow(container.child(0));
    for (int i = 0; i < TabView()->TabCount(); ++i)
        InsertDot(i);
    initialized = true;
}

void TabMotorDotSimple::InsertDot(int index)
{
    const Ref<Object> dot = Instantiate(normalDotTemplate, {.parent = normalDotContainer->object()});
    dot->SetActive(true);
    listNormalDot.insert(listNormalDot.begin() + index, dot);
}

void TabMotorDotSimple::OnTabViewAddTab(const TabData&, int index)
{
    // Tabs added before the first frame get their dots from the loop in OnFirstFrame, so one made
    // here would be a second.
    if (initialized)
        InsertDot(index);
}

void TabMotorDotSimple::OnTabViewRemoveTab(const TabData&, int index)
{
    if (!initialized)
        return;
    DestroyNow(listNormalDot.at(index));
    listNormalDot.erase(listNormalDot.begin() + index);
}

void TabMotorDotSimple::OnLateUpdate()
{
    const int count = std::min(TabView()->TabCount(), int(listNormalDot.size()));
    selectedDot->object().SetActive(count > 0);
    if (count == 0)
        return;

    // New dots have no place until their row has been laid out.
    Layout::Flush();
    // Removing tabs leaves the index alone, so with 2 dots left an index of 3 is held at 1.
    const float place = Clamp(TabView()->CurrentSmoothTabIndex(), 0.0f, float(count - 1));
    // At 1.25 these are dots 1 and 2, with the marker a quarter of the way; at a whole index both
    // are the same dot.
    const Object& before = *listNormalDot[size_t(std::floor(place))];
    const Object& after = *listNormalDot[size_t(std::ceil(place))];
    selectedDot->object().SetPosition(Lerp(before.position(), after.position(), place - std::floor(place)));
}

void TabMotorScrollViewSimple::OnTabViewTransition()
{
    if (!scrollRect->horizontal || !ScrollsOneWay(*scrollRect))
        return;
    // A finger is already holding the pages there, and placing them would wipe the speed that makes a flick.
    if (scrollRect->dragging() && TabView()->tabInteractive && !TabView()->IsBlockInteractive())
        return;
    // Five tabs have four gaps, so index 2 gives 0.5. The minimum of 1 keeps a single tab from
    // dividing by zero.
    const int gaps = std::max(1, TabView()->TabCount() - 1);
    scrollRect->SetNormalizedPosition(kHorizontal, TabView()->CurrentSmoothTabIndex() / float(gaps));
}

bool ScrollsOneWay(const ScrollView& scrollRect)
{
    const bool both = scrollRect.horizontal && scrollRect.vertical;
    if (both)
        Log::Error("ScrollRect enable both horizontal and vertical, please enable only one");
    return !both;
}

}

#pragma once

#include "ui/tabs/tab_modules.h"

namespace bonko {
class ScrollView;
}

namespace bonko::inline Vorlan::inline TabSystem {

/// Turns the drag of a scroll view into tab indices. Let go, a row of pages snaps to the nearest or, when flicked,
/// goes on to the next. Pair it with a `TabMotorScrollViewSimple`.
class TabInteractiveScrollViewSimple : public TabInteractive {
public:
    Ref<ScrollView> scrollRect;

private:
    void OnUpdate() override;
    void FollowScrollView();
    void CheckSnapOrMoveToNext();

    bool touchDownValid = false;
};

/// Holds the view at a smooth index, for trying modules out.
class TabInteractiveTest : public TabInteractive {
public:
    float smoothTabIndex = 0;

private:
    void OnUpdate() override { SetCurrentSmoothTabIndex(smoothTabIndex, true); }
};

}

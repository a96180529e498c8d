#pragma once

#include <vector>

#include "engine/core/prefab.h"
#include "ui/tabs/tab_modules.h"

namespace bonko {
class ScrollView;
}

namespace bonko::inline Vorlan::inline TabSystem {

/// A dot for each tab, and a marker that glides between them.
class TabMotorDotSimple : public TabMotor {
public:
    /// The marker, which is not inside the container.
    Ref<RectTransform> selectedDot;
    /// Emptied in the first frame. It lays the dots out.
    Ref<RectTransform> normalDotContainer;
    Prefab<> normalDotTemplate;

    void OnTabViewTransition() override {}
    void OnTabViewAddTab(const TabData&, int index) override;
    void OnTabViewRemoveTab(const TabData&, int index) override;

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void InsertDot(int index);

    std::vector<Ref<Object>> listNormalDot;
    bool initialized = false;
};

/// Scrolls a row of pages to the smooth index.
class TabMotorScrollViewSimple : public TabMotor {
public:
    Ref<ScrollView> scrollRect;

    void OnTabViewTransition() override;
};

/// False, with an error, for a scroll view that moves both ways and so cannot hold pages.
bool ScrollsOneWay(const ScrollView& scrollRect);

}

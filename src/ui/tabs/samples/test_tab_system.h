#pragma once

#include "ui/tabs/tab_view.h"

namespace bonko {
class ScrollView;
}

namespace bonko::inline Vorlan::inline TabSystem {

/// A demo: the key 1 opens a path of tabs. The rest are probes for a developer to call.
class TestTabSystem : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<Object> point;
    Ref<RectTransform> rectTransform;
    Ref<TabView> tabView;
    std::string tabPathWantOpen;

    /// Logs how far the scroll view has gone.
    void LogInfo() const;
    /// Nudges the rectangle to the right, and logs what that does to its two positions.
    void ChangeRectLocalPos();
    /// Logs the point in its grandparent's space.
    void ConvertLocalPos() const;
    void SnapPos() {}

private:
    void OnUpdate() override;
};

}

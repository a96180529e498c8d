#pragma once

#include "engine/gui/widget.h"

namespace bonko {
class ScrollView;
}

namespace bonko::inline Vorlan::inline UI {

/// Slides a background from one end of its own rectangle to the other as a scroll view goes from start to end.
class ParallaxWithScrollView : public Widget {
public:
    Ref<ScrollView> m_scrollRect;
    /// A child that is anchored at the top left.
    Ref<RectTransform> m_objectParallax;
    bool m_keepNotShorterParrent = true;

    /// Enlarges the background, in proportion, until it covers this rectangle.
    void KeepNotShorterParrent();

private:
    void OnCreate() override;
    void OnFirstFrame() override { Follow(); }
    void Follow();
};

}

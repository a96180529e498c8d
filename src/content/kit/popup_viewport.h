#pragma once

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/mask.h"

namespace bonko::kit {

/// A popup shrinks to fit a short screen, but no further than this: past it, its content scrolls instead.
inline constexpr float kLeastPopupScale = 0.85f;

/// The window of a popup's content. It is as tall as the content while the panel that holds it can fit its room at
/// `kLeastPopupScale` or more; past that it keeps the height that is left, and the content scrolls by drag under
/// the ribbon and the close button, which stay put.
class PopupViewport : public Widget {
public:
    /// These three are off until the content overflows.
    Ref<ScrollView> scroll;
    Ref<Mask> mask;
    Ref<Object> rules;
    /// What the panel fits into, less a margin in all.
    Ref<RectTransform> room;
    float margin = 0;
    /// The panel's own height around the viewport.
    float padding = 0;
    /// Otherwise it is always as tall as the content, and the panel shrinks as far as it must.
    bool scrolls = true;

    /// The tallest that the viewport may be with the panel at this scale.
    float HeightAt(float scale) const;
    /// Shows the content's top.
    void Rewind();

private:
    void OnLateUpdate() override;
};

}

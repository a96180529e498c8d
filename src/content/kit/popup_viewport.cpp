#include "content/kit/popup_viewport.h"

#include "engine/core/object.h"
#include "engine/gui/layout/layout.h"

namespace bonko::kit {

namespace {

/// Content that overhangs by no more than this fits, so that rounding alone never makes a popup scroll.
constexpr float kSlack = 0.5f;

}

float PopupViewport::HeightAt(float scale) const
{
    return std::max(0.0f, (room->size().y - margin) / scale - padding);
}

void PopupViewport::Rewind()
{
    scroll->SetNormalizedPosition(kVertical, 1);
}

void PopupViewport::OnLateUpdate()
{
    // Content that has just grown or shrunk resizes the panel in this frame's layout, not the next one's, so that
    // nothing is tapped where it no longer stands.
    Layout::Flush();
    const float wanted = scroll->content->size().y;
    const float height = scrolls ? std::min(wanted, HeightAt(kLeastPopupScale)) : wanted;
    if (height != rectTransform().size().y)
        rectTransform().SetSize({rectTransform().size().x, height});
    // Content that fits neither moves nor is cut, so that a popup on a roomy screen is as it always was.
    const bool overflows = wanted > height + kSlack;
    if (overflows == scroll->vertical)
        return;
    if (!overflows)
        Rewind();
    scroll->vertical = overflows;
    mask->SetEnabled(overflows);
    rules->SetActive(overflows);
}

}

/*
 * Resizes objects during layout, either to the size their content prefers or to a fixed ratio of
 * width to height.
 */
#include "engine/gui/layout/fitters.h"

#include "engine/core/object.h"
#include "engine/gui/layout/layout.h"

#include <algorithm>

namespace bonko {
namespace {

constexpr float kMostExtremeRatio = 1000;

}

void ContentSizeFitter::FitSelf(Axis2D axis)
{
    if (Fits(axis))
        rectTransform().SetSize(axis, Layout::PreferredSize(rectTransform(), axis));
}

void AspectFitter::SetAspectRatio(float widthOverHeight)
{
    // The lower bound turns zero and negative ratios into 0.001, so the divisions in FitSelf stay
    // finite.
    ratio = Clamp(widthOverHeight, 1 / kMostExtremeRatio, kMostExtremeRatio);
    MarkLayoutDirty();
}

void AspectFitter::FitSelf(Axis2D)
{
    RectTransform& rect = rectTransform();
    if (mode == Mode::WidthControlsHeight)
        return rect.SetSize(kVertical, rect.size().x / ratio);
    if (mode == Mode::HeightControlsWidth)
        return rect.SetSize(kHorizontal, rect.size().y * ratio);

    // Stretched anchors make every change of the parent's size a change of its own, which brings it back here.
    rect.SetAnchors(Vec2{0}, Vec2{1});
    rect.SetAnchoredPosition(Vec2{0});
    // With stretched anchors, this difference is the parent's size. For a 200 by 100 parent and a
    // ratio of 1, the candidate widths are 200 and 100: fitting takes 100, enveloping 200.
    const Vec2 room = rect.size() - rect.sizeDelta();
    const auto [inside, around] = std::minmax({room.x, room.y * ratio});
    const float width = mode == Mode::FitInParent ? inside : around;
    rect.SetSize({width, width / ratio});
}

}

/*
 * Corrects one axis per call, and only when its limit is switched on and broken. With minWidth
 * 500, a sizeDelta of 320 becomes 500 and 640 stays; with maxWidth 500, 640 becomes 500.
 */
#include "ui/widgets/layout_element_size.h"

namespace bonko::inline Vorlan::inline UI {

void LayoutElementMinSize::FitSelf(Axis2D axis)
{
    const auto [used, least] =
        axis == kHorizontal ? std::pair(useMinWidth, minWidth) : std::pair(useMinHeight, minHeight);
    if (used && rectTransform().sizeDelta()[axis] < least)
        rectTransform().SetSize(axis, least);
}

void LayoutElementMaxSize::FitSelf(Axis2D axis)
{
    const auto [used, most] =
        axis == kHorizontal ? std::pair(useMaxWidth, maxWidth) : std::pair(useMaxHeight, maxHeight);
    if (used && rectTransform().sizeDelta()[axis] > most)
        rectTransform().SetSize(axis, most);
}

}

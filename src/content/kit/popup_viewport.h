#pragma once

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/mask.h"

#include <vector>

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
    /// What holds the content's rows of cells, if it has any: where the content scrolls, the viewport ends across one
    /// of them as `HeightThatCutsARow` has it.
    Ref<Object> cells;

    /// The tallest that the viewport may be with the panel at this scale.
    float HeightAt(float scale) const;
    /// Shows the content's top.
    void Rewind();

private:
    void OnLateUpdate() override;
};

/// Where each active child of `cells` begins and ends below the top edge of `top`, in `top`'s own units.
std::vector<Vec2> RowsBelow(const RectTransform& top, Object& cells);
/// The height, no taller than `height`, at which a list of these rows (see `RowsBelow`) that does not fit is cut across
/// between a quarter and a half of a row: a row half shown plainly says that there is more to scroll to, where one
/// cut near its foot looks cut off, and a sliver or an edge between rows looks like the list's end.
float HeightThatCutsARow(float height, const std::vector<Vec2>& rows);

}

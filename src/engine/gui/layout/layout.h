#pragma once

#include "engine/gui/rect_transform.h"

namespace bonko {

/// Runs the layout groups and fitters whose inputs have changed, once a frame before drawing: first all the widths of a
/// tree from the top down, then all its heights. While nothing changes it does nothing.
class Layout {
public:
    /// Notes that an object's size, wishes or children have changed.
    static void MarkDirty(Object& object);
    /// Settles what is marked now, for code that must read the result at once.
    static void Flush();

    /// The length that an object asks for: its layout element's, or else the largest of its widgets' wishes, or else
    /// the length that it has.
    static float PreferredSize(RectTransform& rect, Axis2D axis);
};

}

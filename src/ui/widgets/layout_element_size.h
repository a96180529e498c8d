#pragma once

#include "engine/gui/widget.h"

// Add these after any fitter on the same object, so that they have the last word.
namespace bonko::inline Vorlan::inline UI {

/// Keeps its rectangle at least this large.
class LayoutElementMinSize : public Widget {
public:
    bool useMinWidth = false;
    float minWidth = 500;
    bool useMinHeight = false;
    float minHeight = 100;

    void OnSizeChanged() override { MarkLayoutDirty(); }
    void FitSelf(Axis2D axis) override;
};

/// Keeps its rectangle at most this large.
class LayoutElementMaxSize : public Widget {
public:
    bool useMaxWidth = false;
    float maxWidth = 500;
    bool useMaxHeight = false;
    float maxHeight = 100;

    void OnSizeChanged() override { MarkLayoutDirty(); }
    void FitSelf(Axis2D axis) override;
};

}

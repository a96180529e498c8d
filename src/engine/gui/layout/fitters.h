#pragma once

#include "engine/gui/widget.h"

namespace bonko {

/// Tells the row, column or fitter in charge of its object what size to give it.
class LayoutElement : public Widget {
public:
    std::optional<float> preferredWidth, preferredHeight;
    /// Above 0 along a row or column, its weight in sharing the room that the others leave; across it, it fills.
    Vec2 flexible{0};
    /// Leaves the object out of its parent's layout.
    bool ignoreLayout = false;

    std::optional<float> PreferredSize(Axis2D axis) const override
    {
        return axis == kHorizontal ? preferredWidth : preferredHeight;
    }
};

/// Sizes its object to what the label or layout on it asks for.
class ContentSizeFitter : public Widget {
public:
    bool fitWidth = false;
    bool fitHeight = true;

    bool Fits(Axis2D axis) const { return axis == kHorizontal ? fitWidth : fitHeight; }

    void FitSelf(Axis2D axis) override;
};

/// Keeps its object's width over its height at a ratio. The modes that follow the parent own the anchors.
class AspectFitter : public Widget {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    Mode mode = Mode::FitInParent;

    float aspectRatio() const { return ratio; }
    void SetAspectRatio(float widthOverHeight);

    void FitSelf(Axis2D axis) override;

private:
    float ratio = 1;
};

}

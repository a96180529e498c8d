#pragma once

#include "engine/core/component.h"
#include "engine/gui/rect_transform.h"

#include <optional>

namespace bonko {

class Canvas;

/// A component of an interface object. It brings a rectangle with it and may take part in layout.
/// A subclass that overrides OnEnable or OnDisable calls its base class's too.
class Widget : public Component {
public:
    RectTransform& rectTransform() const;
    /// The nearest canvas on or above its object, or none.
    Ref<Canvas> canvas() const;

    /// The size-changed hook: runs as soon as the rectangle's size changes, while the widget is enabled and active.
    virtual void OnSizeChanged() {}

    /// The length it would like along an axis, if it has a view. Heights are asked for once widths are settled.
    virtual std::optional<float> PreferredSize(Axis2D) const { return std::nullopt; }
    /// A step of layout in which it may size its own rectangle; runs before the object's children are arranged.
    virtual void FitSelf(Axis2D) {}

    /// Has its layout worked out again before the next drawing. Call it after changing a layout's public fields.
    void MarkLayoutDirty();

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Ref<RectTransform> ownRect;
};

}

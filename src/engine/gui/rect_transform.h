#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko {

/// One of a rectangle's two dimensions. Indexes a `Vec2`.
enum Axis2D { kHorizontal, kVertical };

/// The rectangle of an interface object, placed by anchors in its parent's rectangle.
///
/// The object's local position is the position of the pivot, and code may write either that or the anchored position:
/// each follows the other. A new one is 100 units square, with its anchors and pivot in the middle.
class RectTransform : public Component {
public:
    /// The corners of the anchor box, as fractions of the parent's rectangle from its bottom left.
    Vec2 anchorMin() const { return anchors.min; }
    Vec2 anchorMax() const { return anchors.max; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMax(Vec2 max) { SetAnchors(anchors.min, max); }

    /// The point it is placed by and turns and scales about, as fractions of its own rectangle.
    Vec2 pivot() const { return pivotFractions; }
    void SetPivot(Vec2 pivot);

    /// How much larger it is than the anchor box: simply its size while the anchors are together.
    Vec2 sizeDelta() const { return extraSize; }
    void SetSizeDelta(Vec2 delta);

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// From the anchor box's bottom left and top right corners to its own.
    Vec2 offsetMin() const { return anchoredPosition() - extraSize * pivotFractions; }
    Vec2 offsetMax() const { return offsetMin() + extraSize; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In its own space, where the pivot is the origin.
    const Rect& rect() const { return area; }
    Vec2 size() const { return resolvedSize; }
    /// Whatever the anchors.
    void SetSize(Vec2 size);
    void SetSize(Axis2D axis, float length);

    /// Puts its anchors and its pivot at one point: `Place({1, 1}, {-20, -20}, size)` is inside the top right corner.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Makes it fill its parent, but for a margin.
    void Stretch(float margin = 0);

    /// The point of its plane under a screen point, in its own space. Its canvas supplies the camera.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// The upright box around it on the screen.
    Rect screenRect() const;

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep keep) override;
    void OnChildrenChanged() override;

private:
    /// Works out everything that follows from the settings and from the parent's rectangle.
    void Resolve();
    void ResolveChildren();
    /// Takes over a local position that was written from outside.
    void AdoptLocalPosition();

    Rect anchors{Vec2{0.5f}, Vec2{0.5f}};
    Vec2 pivotFractions{0.5f};
    Vec2 extraSize{100};
    Vec2 anchored{0};

    /// The anchors' rectangle, in the parent's space.
    Rect anchorBox;
    /// The local position as last written from here; any other value was written from outside.
    Vec2 writtenPosition{0};
    Vec2 resolvedSize{100};
    Rect area{Vec2{-50}, Vec2{50}};
};

/// The object's rectangle, which is added if it has none.
RectTransform& RectOf(Object& object);

/// Makes a child with a rectangle, on its parent's layer.
RectTransform& AddRect(Object& parent, std::string name);

}

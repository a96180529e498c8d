#pragma once

#include "engine/core/object.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"

namespace bonko::kit {

/// `kit::TopRight`, `kit::Bottom`, `kit::Center` and so on.
using enum Alignment;

namespace detail {
void PlaceAt(RectTransform& rect, Alignment where, Vec2 inset);
void Resize(RectTransform& rect, Vec2 size);
void FillParent(RectTransform& rect, const Insets& margins);
void Span(RectTransform& rect, Axis2D axis, float margin);
void ShrinkToFit(Object& object, float margin);
void Float(Object& object);
void Grow(Object& object, Vec2 weight);
}

/// What every builder of the kit gives back: a widget that is being put together. Chain placements on it, pass it
/// as a parent, and assign it to a `Ref` of its component, its rectangle or its object. Do not keep it.
template <class T = RectTransform>
class View {
public:
    View(T& component) : component(&component) {}

    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    Object& object() const { return component->object(); }
    RectTransform& rect() const { return RectOf(object()); }

    operator Object&() const { return object(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<T*, U*> || std::is_same_v<U, Object> ||
                                                std::is_same_v<U, RectTransform>>>
    operator Ref<U>() const
    {
        if constexpr (std::is_convertible_v<T*, U*>)
            return component;
        else if constexpr (std::is_same_v<U, Object>)
            return object();
        else
            return rect();
    }

    /// A named piece of it. Throws when there is none.
    template <class U = RectTransform>
    View<U> Part(std::string_view name) const
    {
        return object().Descendant(name).template Require<U>();
    }
    View<Label> label() const { return Part<Label>("label"); }
    View<Image> icon() const { return Part<Image>("icon"); }
    /// Where its children go.
    View<> content() const { return Part("content"); }

    /// Against a corner or an edge of its parent. `inset` runs inwards from there; along an axis on which it is
    /// centred, right or up.
    View At(Alignment where, Vec2 inset = Vec2(0)) const
    {
        detail::PlaceAt(rect(), where, inset);
        return *this;
    }
    /// A fixed size; it stays against its edge. Text shrinks to fit it.
    View Size(float width, float height) const
    {
        detail::Resize(rect(), {width, height});
        return *this;
    }
    View Size(float side) const { return Size(side, side); }
    /// As large as its parent, but for a margin.
    View Fill(float margin = 0) const { return Fill(Insets::All(margin)); }
    View Fill(const Insets& margins) const
    {
        detail::FillParent(rect(), margins);
        return *this;
    }
    /// The same along one axis only. Call these after `At` and `Size`.
    View FillWidth(float margin = 0) const
    {
        detail::Span(rect(), kHorizontal, margin);
        return *this;
    }
    View FillHeight(float margin = 0) const
    {
        detail::Span(rect(), kVertical, margin);
        return *this;
    }

    /// In a row or column: left out of the line, to be placed with `At`.
    View Floating() const
    {
        detail::Float(object());
        return *this;
    }
    /// In a row or column of fixed size: takes the room that is left.
    View Grow(Vec2 weight = Vec2(1, 0)) const
    {
        detail::Grow(object(), weight);
        return *this;
    }

    /// Scales it down whenever it would not fit its parent. For a column that may be too tall for a short screen.
    View ShrinkToFit(float margin = 0) const
    {
        detail::ShrinkToFit(object(), margin);
        return *this;
    }

    View Hidden() const
    {
        object().SetActive(false);
        return *this;
    }
    /// For pictures and text.
    View Tint(Color color) const
    {
        object().template Require<Graphic>().color = color;
        return *this;
    }

private:
    T* component;
};

/// An empty rectangle to group and place things in.
View<> Box(Object& parent, std::string name);

/// Keeps its object as large as fits the parent, by scale.
class ScaleToFit : public Widget {
public:
    /// What is left free of the parent's size, in all.
    Vec2 margin{0};
    /// The most that it takes of the rest.
    Vec2 share{1};
    float maxScale = 1;

private:
    void OnSizeChanged() override { Fit(); }
    /// The parent may change size without this one doing so.
    void OnLateUpdate() override { Fit(); }
    void Fit();
};

}

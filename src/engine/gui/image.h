#pragma once

#include "engine/gui/graphic.h"

namespace bonko {

class Sprite;
class Texture;

/// Which way a partly filled image grows.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Counterclockwise };

/// Shows a sprite, nine-sliced when it has a border, or a plain rectangle when there is none.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    /// Shown instead while set. It belongs to the control that shows its state with this image.
    std::shared_ptr<Sprite> stateSprite;
    /// Fits an unsliced sprite inside the rectangle, rather than stretching it.
    bool preserveAspect = false;
    /// Multiplies a sliced sprite's border. A border too large for the rectangle shrinks evenly, so pills stay round.
    float borderScale = 1;
    /// The round ones start at the top.
    FillDirection fillDirection = FillDirection::Right;

    /// The share of the image that shows, clamped to 0..1.
    float fillAmount() const { return fill; }
    void SetFillAmount(float amount) { fill = Clamp01(amount); }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void BuildMesh(MeshBuilder& mesh) override;
    bool fillsItsRectangle() const override { return !sprite && !stateSprite && fill >= 1; }

private:
    float fill = 1;
};

/// Shows a texture, or part of it, at the cost of a draw call.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    /// The part shown, as fractions from the picture's bottom left.
    Rect uvRect{Vec2{0}, Vec2{1}};

    void BuildMesh(MeshBuilder& mesh) override;
};

}

#pragma once

#include "base/math.h"

#include <memory>
#include <string>

namespace bonko {

struct AssetFile;
struct Bitmap;

/// Distances in from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    /// At the bottom left and at the top right.
    Vec2 low() const { return {left, bottom}; }
    Vec2 high() const { return {right, top}; }
    Vec2 total() const { return low() + high(); }
    bool operator==(const Insets&) const = default;
};

/// A vector picture, drawn at whatever resolution it is shown: `Resources::Load<Sprite>("icons/coin")`.
///
/// The root element's `viewBox` (or else its width and height) gives its size in canvas units. For nine-slicing,
/// `data-slice` on the root gives the border in the same units, in CSS order: "all", "vertical horizontal" or
/// "top right bottom left". A soft picture that is shown large, such as a glow, saves atlas room with
/// `data-max-pixels`: the most that its longer side is drawn with.
class Sprite {
public:
    static constexpr std::string_view kExtension = ".svg";
    static std::shared_ptr<Sprite> Load(const AssetFile& file);

    /// Throws std::runtime_error, naming the attribute, when the size or the border cannot be read.
    explicit Sprite(std::string svg);

    Vec2 size() const { return nativeSize; }
    const Insets& border() const { return sliceBorder; }
    bool hasBorder() const { return sliceBorder != Insets{}; }
    /// Infinite unless the picture sets a limit.
    float maxPixels() const { return pixelLimit; }
    /// Never shared with another sprite, even one that has gone.
    int id() const { return serial; }

    /// The picture with this many pixels along its longer side.
    Bitmap Rasterize(int longerSide) const;

private:
    std::string svg;
    Vec2 nativeSize{0};
    Insets sliceBorder;
    float pixelLimit;
    int serial;
};

}

#pragma once

#include "base/color.h"
#include "base/math.h"

#include <memory>
#include <string_view>

namespace bonko {

class Texture;

/// The colour of outlines.
inline constexpr Color kInk = Color::Hex(0x3B2A4D);

/// The colour of shadows on the ground.
inline constexpr Color kShadowColor = Color::Hex(0x42267A);

/// The order of shadows and other marks on the ground, which lie under every other blended thing.
inline constexpr int kGroundOrder = -1000;

/// How a material colours a surface.
enum class Shader {
    Cel,     ///< Two tones, lit by the scene's lights.
    Unlit,   ///< Its own colour, whatever the light.
    Outline, ///< A highlight: nothing but a rim around the whole mesh, as wide as `outline`.
};

/// How a surface meets what is behind it.
enum class Blend { Opaque, Alpha, Additive };

/// A pattern computed per pixel, so it stays crisp at any distance. One cell is one unit of texture coordinates.
struct Pattern {
    enum class Kind { None, Lines, Checker, Dots };

    Kind kind = Kind::None;
    /// Laid over the surface's colour by its alpha.
    Color color{0, 0, 0, 0.2f};
    /// Lines and Checker: the share of a cell that the band across each axis covers. Dots: x is the diameter.
    Vec2 width{0.5f, 0};
    /// How far each column of cells is shifted along the one before, in cells.
    float stagger = 0;

    bool operator==(const Pattern&) const = default;
};

/// The look of a surface. A plain value: copy one to vary it.
struct Material {
    Shader shader = Shader::Cel;
    Blend blend = Blend::Opaque;
    /// "_Color": multiplies the vertex colours and the texture.
    Color color{1, 1, 1, 1};
    /// How much of `color`'s hue is applied; below 1, pure red tints a surface rather than flooding it.
    float tintStrength = 1;
    /// "_MainTex".
    std::shared_ptr<Texture> texture;
    /// Added to the mesh's texture coordinates, to scroll a texture or pattern.
    Vec2 uvOffset{0, 0};
    Pattern pattern;
    /// "_Cutoff": when above 0, only pixels whose alpha exceeds it are drawn.
    float cutoff = 0;
    /// "_EffectAmount": 0 is full colour, 1 is grey.
    float grey = 0;
    /// Laid over the lit colour by its alpha: the flash of a hit.
    Color flash{1, 1, 1, 0};
    /// Multiplies the width of the mesh's outlines; 0 hides them.
    float outline = 1;
    Color outlineColor = kInk;
    /// False ignores the mesh's own colours.
    bool vertexColors = true;
    bool doubleSided = false;
    bool fog = true;
    /// Blended things are drawn by rising order, then from far to near.
    int order = 0;

    Material() = default;
    explicit Material(Shader shader, Blend blend = Blend::Opaque) : shader(shader), blend(blend) {}

    /// False when it would leave no mark.
    bool visible() const { return cutoff < 1 && (blend == Blend::Opaque || color.a > 0); }

    /// Properties by the names given above. An unknown name throws std::invalid_argument.
    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value);

    bool operator==(const Material&) const = default;
};

}

/*
 * Maps tones to palette colours and names to sprites, and makes the materials for special drawing.
 */
#include "content/kit/theme.h"

#include "engine/core/palette.h"
#include "engine/core/resources.h"
#include "engine/gui/sprite.h"
#include "engine/render/material.h"

namespace bonko::kit {

std::string_view NameOf(Tone tone)
{
    // In the order of `Tone`, which indexes it: `Coral` is 2 and gives "coral". A value past the
    // end throws.
    constexpr std::array kNames{"mint", "sun", "coral", "sky", "grape", "cream", "grey"};
    return kNames.at(static_cast<size_t>(tone));
}

Color ColorOf(Tone tone)
{
    return Palette::Get(NameOf(tone));
}

Color Ink()
{
    return Palette::Get("ink");
}

std::shared_ptr<Sprite> LoadSprite(std::string_view name)
{
    if (name.empty())
        return nullptr;
    // A slash marks a path: "coin" becomes "icons/coin", while "kit/glow" stays as it is.
    const bool isPath = name.find('/') != std::string_view::npos;
    return Resources::Require<Sprite>(fmt::format("{}{}", isPath ? "" : "icons/", name));
}

std::shared_ptr<Material> GreyMaterial()
{
    // A new material on each call, so changing one does not affect other graphics.
    const auto material = std::make_shared<Material>(Shader::Unlit, Blend::Alpha);
    material->grey = 1;
    return material;
}

std::shared_ptr<Material> AdditiveMaterial()
{
    return std::make_shared<Material>(Shader::Unlit, Blend::Additive);
}

}

#pragma once

#include <memory>
#include <string_view>

#include "base/color.h"

namespace bonko {
class Sprite;
struct Material;
}

namespace bonko::kit {

/// Mint confirms, sun offers a reward, coral closes, sky is neutral. Grey is for what cannot be used.
enum class Tone { Mint, Sun, Coral, Sky, Grape, Cream, Grey };

// In screen units.
/// From the screen's edge to the HUD.
inline constexpr float kMargin = 28;
/// Between neighbours.
inline constexpr float kGap = 28;
/// The least that a finger can be asked to hit.
inline constexpr float kTapSize = 120;
/// The strip at the bottom of every screen that belongs to the banner.
inline constexpr float kBannerHeight = 110;

/// As in the palette and in the names of the kit's sprites.
std::string_view NameOf(Tone tone);
Color ColorOf(Tone tone);
Color Ink();

/// A bare name is an icon ("coin" is `assets/icons/coin.svg`), anything else a resource path ("kit/glow").
/// Empty gives none; one that is missing throws.
std::shared_ptr<Sprite> LoadSprite(std::string_view name);

/// For a graphic's `material`: one drains its colour, the other adds it to what is behind, as light.
std::shared_ptr<Material> GreyMaterial();
std::shared_ptr<Material> AdditiveMaterial();

}

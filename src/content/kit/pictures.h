#pragma once

#include "content/kit/theme.h"
#include "content/kit/view.h"

// Sprites are named as for `LoadSprite`. Only panels and backdrops take taps.
namespace bonko::kit {

/// A sprite at its own size, stretched or nine-sliced to any other; with none, a plain rectangle.
/// "kit/rounded", "kit/disc" and "kit/plate" (outlined) are white, to be tinted; "kit/frame" is only an outline.
View<Image> Picture(Object& parent, std::string name, std::string_view sprite = {});
/// A sprite that keeps its proportions inside a square.
View<Image> Icon(Object& parent, std::string name, std::string_view sprite, float size = 96);

/// The cream board of a popup.
View<Image> Panel(Object& parent, std::string name);
/// A white tile for one thing in a list.
View<Image> Card(Object& parent, std::string name);
/// An `icon()` on a pale disc, as goods are shown on a card.
View<Image> Showcase(Object& parent, std::string name, std::string_view sprite, float size = 200);
/// A coral plate with a `label()`.
View<Image> Ribbon(Object& parent, std::string name, std::string_view text);
/// Covers its parent, dims what is behind and stops taps.
View<Image> Backdrop(Object& parent);

/// Asks for attention from its parent's top right corner.
View<Image> RedDot(Object& parent, std::string name = "redDot");
/// A small count (`label()`) on ink.
View<Image> Badge(Object& parent, std::string name, std::string_view text);
/// A glow with turning rays, for behind a reward.
View<Image> Rays(Object& parent, std::string name, float size, Tone tone = Tone::Sun);

}

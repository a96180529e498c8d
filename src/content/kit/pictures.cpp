/*
 * Builds the kit's pictures, all by way of `Picture`, which puts an image on a new box and gives
 * it the sprite's size; the other functions then set size, tint, children or motion. Images ignore
 * taps unless a function turns that back on, so that decoration does not block what lies behind
 * it.
 */
#include "content/kit/pictures.h"

#include "content/kit/motion.h"
#include "content/kit/text.h"
#include "engine/core/palette.h"

namespace bonko::kit {

namespace {
constexpr float kBackdropAlpha = 0.68f;
constexpr float kShowcaseIconShare = 0.86f;
}

View<Image> Picture(Object& parent, std::string name, std::string_view sprite)
{
    auto& image = Box(parent, std::move(name)).object().Add<Image>();
    image.sprite = LoadSprite(sprite);
    image.raycastTarget = false;
    // Without a sprite there is no size to take, so the box keeps its own until the caller sets
    // one, as `Backdrop` does with `Fill`.
    if (image.sprite)
        image.SetNativeSize();
    return image;
}

View<Image> Icon(Object& parent, std::string name, std::string_view sprite, float size)
{
    const auto icon = Picture(parent, std::move(name), sprite).Size(size);
    icon->preserveAspect = true;
    return icon;
}

View<Image> Panel(Object& parent, std::string name)
{
    const auto panel = Picture(parent, std::move(name), "kit/panel").Size(936, 800);
    panel->raycastTarget = true;
    return panel;
}

View<Image> Card(Object& parent, std::string name)
{
    return Picture(parent, std::move(name), "kit/card").Size(260, 392);
}

View<Image> Showcase(Object& parent, std::string name, std::string_view sprite, float size)
{
    const auto disc = Picture(parent, std::move(name), "kit/disc").Size(size).Tint(Palette::Get("felt+60"));
    Icon(disc, "icon", sprite, size * kShowcaseIconShare);
    return disc;
}

View<Image> Ribbon(Object& parent, std::string name, std::string_view text)
{
    const auto ribbon = Picture(parent, std::move(name), "kit/ribbon").Size(600, 156);
    // The uneven insets leave a text area 124 high, whose middle is 6 units above the ribbon's.
    Title(ribbon, "label", text, 78).Fill({.left = 40, .top = 10, .right = 40, .bottom = 22});
    return ribbon;
}

View<Image> Backdrop(Object& parent)
{
    // `ResultPopup` looks up a descendant by the name "backdrop" to change its alpha, so keep the
    // two names the same.
    const auto backdrop = Picture(parent, "backdrop").Fill().Tint(Ink().WithAlpha(kBackdropAlpha));
    backdrop->raycastTarget = true;
    return backdrop;
}

View<Image> RedDot(Object& parent, std::string name)
{
    const auto dot = Picture(parent, std::move(name), "kit/dot").Floating().At(TopRight, {-14, -14});
    Animate(dot, {.pulse = 0.12f, .seconds = 0.9f});
    return dot;
}

View<Image> Badge(Object& parent, std::string name, std::string_view text)
{
    const auto badge = Picture(parent, std::move(name), "kit/badge");
    Heading(badge, "label", text, 42).Fill({.left = 8, .right = 8}).Tint(kWhite);
    return badge;
}

View<Image> Rays(Object& parent, std::string name, float size, Tone tone)
{
    const auto glow = Picture(parent, std::move(name), "kit/glow").Size(size).Tint(ColorOf(tone));
    // Only the child turns, clockwise and once in 360 / 16 = 22.5 seconds; the glow that callers
    // place stays still.
    Animate(Picture(glow, "rays", "kit/rays").Fill().Tint(ColorOf(tone)), {.spin = -16});
    return glow;
}

}

/*
 * Lays out the card of a native ad and hands its empty slots to a `NativePanel`, which holds them
 * for the ad's texts and images. Positions are fixed and counted from the card's corners, because
 * the content is not known when the card is built. The header runs along the top, the main picture
 * stands at the lower left, and the words and the call to action fill the right side.
 */
#include "content/ads/native_ad_panel.h"

#include "content/ads/ad_widgets.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/layout/fitters.h"

namespace bonko {
namespace {

constexpr float kPadding = 36;
/// The words stand to the right of the main picture.
constexpr float kWordsLeft = 556;
// The picture ends at 36 + 496 = 532, which leaves a gap of 24 before 556. The words then end at
// 556 + 344 = 900, just one padding short of the card's 936.
constexpr float kWordsWidth = 344;

// An image slot that lets taps pass, so it does not block what lies under it.
kit::View<RawImage> Slot(Object& parent, std::string name)
{
    auto& image = kit::Box(parent, std::move(name)).object().Add<RawImage>();
    image.raycastTarget = false;
    return image;
}

kit::View<Label> LeftAligned(kit::View<Label> text, Vec2 inset, Vec2 size)
{
    text->EditStyle().alignment = Alignment::Left;
    return text.Size(size.x, size.y).At(kit::TopLeft, inset);
}

void AddHeader(Object& card, NativePanel& panel)
{
    panel.imageMainIcon = Slot(card, "imageMainIcon").Size(128).At(kit::TopLeft, Vec2(kPadding));
    // The icon ends at 36 + 128 = 164, so the text starts 24 further on. It ends at 188 + 520 =
    // 708, short of the "AD" mark, whose left side is at 936 - 104 - 92 = 740.
    panel.textHeadline = LeftAligned(kit::Heading(card, "textHeadline", ""), {188, 36}, {520, 72});
    panel.textAdvertiser = LeftAligned(kit::Body(card, "textAdvertiser", "", 36), {188, 110}, {520, 48});
    panel.imageChoicesIcon = Slot(card, "imageChoicesIcon").Size(56).At(kit::TopRight, Vec2(kPadding));
    // An inset of 104 clears the choices icon, which takes 36 + 56 = 92 from the right edge, by
    // 12.
    AdMark(card).At(kit::TopRight, {104, kPadding});
}

void AddPicture(Object& card, NativePanel& panel)
{
    // The frame keeps its size whatever image arrives, and only the image inside it is fitted. Its
    // top is at 520 - 44 - 290 = 186, below the icon's end at 164.
    const auto frame = kit::Box(card, "picture").Size(496, 290).At(kit::BottomLeft, {kPadding, 44});
    const auto picture = Slot(frame, "imageMainBg");
    picture.object().Add<AspectFitter>();
    picture.object().Add<KeepAdsBgAspect>();
    panel.imageMainBg = picture;
}

void AddOffer(Object& card, NativePanel& panel)
{
    panel.textBody = LeftAligned(kit::Body(card, "textBody", "", 40), {kWordsLeft, 196}, {kWordsWidth, 52});
    kit::Icon(card, "star", "star", 48).At(kit::TopLeft, {kWordsLeft, 256});
    // One row holds three things: the star from 556 to 604, the rating from 612 to 692 and the
    // store from 706 to 900.
    panel.textStarRating = LeftAligned(kit::Heading(card, "textStarRating", "", 40), {kWordsLeft + 56, 254}, {80, 52});
    panel.textStore = LeftAligned(kit::Body(card, "textStore", "", 34), {kWordsLeft + 150, 256}, {194, 48});
    panel.textPrice = LeftAligned(kit::Body(card, "textPrice", "", 34), {kWordsLeft, 312}, {kWordsWidth, 48});

    // The plate's top is at 520 - 52 - 96 = 372, so it clears the price, which ends at 312 + 48 =
    // 360.
    const auto plate = kit::Picture(card, "callToAction", "kit/button_mint").Size(kWordsWidth, 96);
    plate.At(kit::BottomRight, {kPadding, 52});
    panel.textCallToAction =
        kit::Title(plate, "textCallToAction", "", 40).Fill({.left = 24, .right = 24, .bottom = 10});
}

}

kit::View<NativePanel> NativeAdPanel(Object& parent, std::string name)
{
    Object& card = kit::Card(parent, std::move(name)).Size(936, 520);
    auto& panel = card.Add<NativePanel>();
    panel.canvasGroup = card.Add<CanvasGroup>();
    panel.canvasGroup->alpha = 0;
    AddHeader(card, panel);
    AddPicture(card, panel);
    AddOffer(card, panel);
    return panel;
}

}

/*
 * Builds the shared frames of the ad screens: the full-screen backdrop, the canvas for banners,
 * the panel, the strip and the "AD" mark. The functions are meant to be nested: `AdScreen` or
 * `AdViewCanvas` gives a safe area, and `AdPanel` or `BannerStrip` is then put inside it.
 */
#include "content/ads/ad_widgets.h"

#include "engine/core/palette.h"
#include "engine/core/screen.h"
#include "engine/gui/canvas.h"
#include "engine/gui/layout/fitters.h"
#include "ui/widgets/safe_area.h"

namespace bonko {
namespace {

/// Left free above a panel, for its ribbon and the close button.
constexpr float kHeadroom = 230;

kit::View<> SafeBox(Object& screen)
{
    const auto box = kit::Box(screen, "safeArea").Fill();
    box.object().Add<SafeArea>();
    return box;
}

// Joins the tone's name and the change into one palette key: if the name were "sun", a change of
// "-10" would look up "sun-10".
Color Shade(kit::Tone tone, std::string_view change)
{
    return Palette::Get(fmt::format("{}{}", kit::NameOf(tone), change));
}

}

kit::View<> AdScreen(Object& root, kit::Tone tone)
{
    const auto screen = kit::FullScreen(root, kit::Layer::AdScreen);
    // `AdViewCanvas` uses the same layer without this step, so one more is enough to draw a
    // full-screen ad over a banner.
    ++root.Require<Canvas>().sortingOrder;
    kit::Backdrop(screen).Tint(Shade(tone, "-10"));
    const auto rays = kit::Picture(screen, "rays", "kit/rays").Size(3000).Tint(Shade(tone, "+40"));
    kit::Animate(rays, {.spin = -6});
    return SafeBox(screen);
}

kit::View<> AdViewCanvas(Object& root)
{
    return SafeBox(kit::FullScreen(root, kit::Layer::AdScreen));
}

kit::View<ColumnLayout> AdPanel(Object& parent, std::string_view title)
{
    // Keeps 230 free above and half of that, 115, below. The panel shrinks to fit inside this
    // room, not the whole screen.
    const auto room = kit::Box(parent, "room").Fill({.top = kHeadroom, .bottom = kHeadroom / 2});
    // Only the width is fixed; the height of 0 is left to the fitter, which follows the content.
    // The side padding of 48 leaves 936 - 96 = 840 for the column.
    const auto panel = kit::Panel(room, "panel").Size(936, 0).ShrinkToFit(kit::kMargin);
    panel.object().Add<ColumnLayout>().padding = {.left = 48, .top = 124, .right = 48, .bottom = 80};
    panel.object().Add<ContentSizeFitter>();
    const auto content = kit::Column(panel, "content");
    // The negative inset lifts the ribbon over the panel's upper edge, into the headroom.
    kit::Ribbon(panel, "title", title).Floating().At(kit::Top, {0, -76});
    return content;
}

kit::View<Image> BannerStrip(Object& parent, std::string_view text, kit::Tone tone)
{
    const auto strip = kit::Picture(parent, "frame").Size(Screen::kWidth, kit::kBannerHeight).At(kit::Bottom);
    // Made a target for taps, so that they stop at the strip.
    strip.Tint(kit::Ink())->raycastTarget = true;
    kit::Picture(strip, "edge").Size(0, 6).At(kit::Top).FillWidth().Tint(kit::ColorOf(tone));
    // The colored edge takes the upper 6 of the strip. The label therefore starts 6 down, and the
    // mark and the icon are shifted by half of that, 3.
    AdMark(strip).At(kit::Left, {kit::kMargin, -3});
    kit::Body(strip, "label", text, 40).Fill({.left = 140, .top = 6, .right = 140}).Tint(Shade(tone, "+60"));
    kit::Icon(strip, "icon", "ad", 72).At(kit::Right, {kit::kMargin, -3});
    return strip;
}

kit::View<Image> AdMark(Object& parent)
{
    const auto mark = kit::Picture(parent, "adMark", "kit/rounded").Size(92, 56).Tint(kit::ColorOf(kit::Tone::Sun));
    kit::Heading(mark, "label", "AD", 36).Fill();
    return mark;
}

}

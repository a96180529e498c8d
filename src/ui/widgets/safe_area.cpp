/*
 * Turns a safe area in pixels into anchors for a panel. Creation finds the panel and records its
 * original anchors; after that each refresh compares the area and screen size with those last
 * applied, and lays out again only on a difference. The area comes from the screen or, while a
 * device is simulated, from that device's fractions scaled to the current size. The simulated
 * choice is shared by all panels, which pick it up at their next refresh.
 */
#include "ui/widgets/safe_area.h"

#include "base/composite_format.h"
#include "base/global.h"
#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/gui/rect_transform.h"

namespace bonko::inline Vorlan::inline UI::inline SafeAreaSystem {

namespace {

/// A safe area as fractions of the screen.
struct NormalisedSafeArea {
    Rect portrait, landscape;
};

const NormalisedSafeArea NSA_iPhoneX{{{0, 0.042f}, {1, 0.946f}}, {{0.054f, 0.056f}, {0.946f, 1}}};
const NormalisedSafeArea NSA_iPhoneXsMax{{{0, 0.038f}, {1, 0.951f}}, {{0.049f, 0.051f}, {0.951f, 1}}};
const NormalisedSafeArea NSA_Pixel3XL_LSL{{{0, 0}, {1, 0.942f}}, {{0, 0}, {0.942f, 1}}};
const NormalisedSafeArea NSA_Pixel3XL_LSR{{{0, 0}, {1, 0.942f}}, {{0.058f, 0}, {1, 1}}};

struct SimulatedDevice {
    SimDevice device = SimDevice::None;
};

Rect OnScreen(const NormalisedSafeArea& device)
{
    // A square screen counts as landscape. On a portrait screen 2000 high, fractions of 0.042 and
    // 0.946 give 84 and 1892.
    const Rect& fractions = Screen::height() > Screen::width() ? device.portrait : device.landscape;
    return {fractions.min * Screen::size(), fractions.max * Screen::size()};
}

Rect CurrentSafeArea()
{
    switch (SafeArea::Sim()) {
    case SimDevice::iPhoneX: return OnScreen(NSA_iPhoneX);
    case SimDevice::iPhoneXsMax: return OnScreen(NSA_iPhoneXsMax);
    case SimDevice::Pixel3XL_LSL: return OnScreen(NSA_Pixel3XL_LSL);
    case SimDevice::Pixel3XL_LSR: return OnScreen(NSA_Pixel3XL_LSR);
    default: return Screen::safeArea();
    }
}

}

SimDevice SafeArea::Sim()
{
    return Global<SimulatedDevice>().device;
}

void SafeArea::SetSim(SimDevice device)
{
    Global<SimulatedDevice>().device = device;
}

void SafeArea::OnCreate()
{
    Panel = object().Get<RectTransform>();
    if (!Panel) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", object().name);
        // Removes the whole object, not just this component. The panel reference stays empty,
        // which the refresh checks for.
        Destroy(object());
        return;
    }
    // Must be read before the first refresh, which overwrites the panel's anchors.
    originAnchorMin = Panel->anchorMin();
    originAnchorMax = Panel->anchorMax();
    Refresh();
}

void SafeArea::Refresh()
{
    const Rect area = CurrentSafeArea();
    if (!Panel || (area == LastSafeArea && Screen::size() == LastScreenSize))
        return;
    LastSafeArea = area;
    LastScreenSize = Screen::size();
    Apply(area);
}

void SafeArea::Apply(Rect area)
{
    const Vec2 screen = Screen::size();
    // An axis that is not conformed spans the full screen, so its anchors become 0 and 1.
    if (!ConformX)
        area = {{0, area.min.y}, {screen.x, area.max.y}};
    if (!ConformY)
        area = {{area.min.x, 0}, {area.max.x, screen.y}};

    const Rect anchors{area.min / screen, area.max / screen};
    // If any anchor is negative, the panel keeps the anchors it had.
    if (std::min({anchors.min.x, anchors.min.y, anchors.max.x, anchors.max.y}) >= 0) {
        const Rect adjusted = offsetAnchorConfig.use ? WithOffsets(anchors) : anchors;
        Panel->SetAnchors(adjusted.min, adjusted.max);
    }
    if (Logging) {
        // Composite formatting, so that the numbers read as the game's other number texts do.
        Log::Info("{}", FormatComposite("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents "
                                        "w={5}, h={6}",
                                        object().name, area.min.x, area.min.y, area.width(), area.height(), screen.x,
                                        screen.y));
    }
}

Rect SafeArea::WithOffsets(Rect anchors) const
{
    // Each flag becomes a factor of 0 or 1, so an unmarked side keeps its original anchor. With
    // top marked, an original 0.5 and a safe top of 0.9 give 0.5 - 0.1 = 0.4.
    const Vec2 lowSides(offsetAnchorConfig.left, offsetAnchorConfig.bottom);
    const Vec2 highSides(offsetAnchorConfig.right, offsetAnchorConfig.top);
    return {originAnchorMin + lowSides * anchors.min, originAnchorMax - highSides * (1.0f - anchors.max)};
}

}

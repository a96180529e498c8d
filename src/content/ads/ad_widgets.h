#pragma once

#include "content/kit/kit.h"

// What the ad screens have in common, on top of the kit.
namespace bonko {

/// An opaque screen that takes every tap, above everything else, banners included. Gives its safe area.
kit::View<> AdScreen(Object& root, kit::Tone tone);
/// The canvas of a banner or an MRec, above the game. Gives its safe area.
kit::View<> AdViewCanvas(Object& root);
/// A cream panel with a ribbon that is as tall as its content, and shrinks on a short screen. Gives its column.
kit::View<ColumnLayout> AdPanel(Object& parent, std::string_view title);
/// A banner that fills the strip at the bottom of the screen.
kit::View<Image> BannerStrip(Object& parent, std::string_view text, kit::Tone tone);
/// The small "AD" that marks every ad.
kit::View<Image> AdMark(Object& parent);

}

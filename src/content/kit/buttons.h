#pragma once

#include "content/kit/theme.h"
#include "content/kit/view.h"
#include "engine/gui/controls/button.h"

// Every button squashes and clicks in the frame of the press, looks grey while it is not interactable, and takes taps
// over at least `kTapSize`. What is on it scales with its size. Extras, such as a red dot, go on its `content()`.
namespace bonko::kit {

using ButtonView = View<bonko::Button>;

/// A `label()`, after an `icon()` if one is named.
ButtonView Button(Object& parent, std::string name, std::string_view text, Tone tone = Tone::Mint,
                  std::string_view icon = {});
/// Caps how far the caption of a `Button` grows to fill it, so that a set of buttons whose captions differ in
/// length read at one size.
void CapCaption(const ButtonView& button, float maxScale);
/// A square with an `icon()`.
ButtonView IconButton(Object& parent, std::string name, std::string_view icon, Tone tone = Tone::Sky);
/// A disc with an `icon()`.
ButtonView RoundButton(Object& parent, std::string name, std::string_view icon, Tone tone = Tone::Mint);
/// A small one that shows what something costs.
ButtonView PriceButton(Object& parent, std::string name, std::string_view price, std::string_view currency = "coin");
/// Offers something for watching an ad.
ButtonView AdButton(Object& parent, std::string name, std::string_view text);
/// Nothing but quiet words, for "No thanks".
ButtonView LinkButton(Object& parent, std::string name, std::string_view text);
/// A button with no look of its own: draw one on its `content()`.
ButtonView Pressable(Object& parent, std::string name);

}

#pragma once

#include <functional>
#include <string_view>

#include "base/color.h"
#include "base/json.h"

/// The named colours of `assets/palette.json`.
namespace bonko::Palette {

/// A palette name, "#RRGGBB" or "#RRGGBBAA". A name may be followed by a percentage to lighten it towards white or
/// darken it towards the palette's "ink": "mint+40", "coral-15". Anything else throws.
Color Get(std::string_view text);
/// The same from a JSON text, failing with its file and field.
Color Read(const Json& value);

/// Gives the colour of a name that is not the palette's, or that replaces the palette's.
using LocalNames = std::function<std::optional<Color>(std::string_view)>;
/// As `Get`, but gives none instead of throwing.
std::optional<Color> Find(std::string_view text, const LocalNames& localNames = {});

}

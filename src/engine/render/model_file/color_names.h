#pragma once

#include "base/color.h"
#include "base/json.h"
#include "engine/render/model.h"

namespace bonko::ModelFile {

/// What colour names mean inside one model file: swaps made from outside, then its own names, then the palette.
class ColorNames {
public:
    /// Throws std::invalid_argument for a swap to something that is no colour.
    explicit ColorNames(const Recolor& recolor);

    /// The names for a model that this one refers to with these swaps.
    ColorNames ForReference(const Json& recolor) const;
    /// Takes in a file's "colors".
    void Define(const Json& colors);

    Color Read(const Json& text) const;

private:
    /// What the palette reads, optionally followed by /alpha.
    std::optional<Color> Parse(std::string_view text) const;
    std::optional<Color> Find(std::string_view name) const;

    std::map<std::string, Color, std::less<>> swapped;
    std::map<std::string, Color, std::less<>> own;
};

}

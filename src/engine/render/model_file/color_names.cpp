/*
 * Reads a colour's text by cutting off an optional alpha and giving the rest to the palette, along
 * with a lookup into two maps of names. That lookup tries swaps from outside before the file's own
 * names, so whoever refers to a file can recolour what it defines. Text that is no colour ends in
 * an exception from the public methods.
 */
#include "engine/render/model_file/color_names.h"

#include "base/json.h"
#include "base/text.h"
#include "engine/core/palette.h"

namespace bonko::ModelFile {

ColorNames::ColorNames(const Recolor& recolor)
{
    // Kept aside until all are parsed, so that no swap sees another: two names can trade colours.
    std::map<std::string, Color, std::less<>> swaps;
    for (const auto& [name, text] : recolor) {
        const std::optional<Color> color = Parse(text);
        if (!color)
            throw std::invalid_argument(fmt::format("Cannot recolour \"{}\": \"{}\" is no colour", name, text));
        swaps[name] = *color;
    }
    swapped = std::move(swaps);
}

ColorNames ColorNames::ForReference(const Json& recolor) const
{
    // The new texts are read through this file's names, but only swaps pass on, not its own names.
    ColorNames inner({});
    inner.swapped = swapped;
    for (const auto& [name, text] : recolor.Members())
        inner.swapped[name] = Read(text);
    return inner;
}

void ColorNames::Define(const Json& colors)
{
    for (const auto& [name, text] : colors.Members())
        own[name] = Read(text);
}

Color ColorNames::Read(const Json& text) const
{
    const std::optional<Color> color = Parse(text.As<std::string>());
    if (!color)
        text.Fail(fmt::format("{} is no colour", text.Dump()));
    return *color;
}

std::optional<Color> ColorNames::Parse(std::string_view text) const
{
    const std::size_t slash = text.find('/');
    const std::optional<float> alpha = slash == text.npos ? 1.0f : ParseNumber<float>(text.substr(slash + 1));
    const std::optional<Color> color =
        Palette::Find(text.substr(0, slash), [this](std::string_view name) { return Find(name); });
    if (!alpha || !color)
        return std::nullopt;
    // The alpha multiplies what the colour has: 0.5 with "/0.5" gives 0.25.
    return color->WithAlpha(color->a * *alpha);
}

std::optional<Color> ColorNames::Find(std::string_view name) const
{
    for (const auto* names : {&swapped, &own}) {
        if (const auto found = names->find(name); found != names->end())
            return found->second;
    }
    return std::nullopt;
}

}

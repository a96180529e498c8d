/*
 * Turns colour texts into colours, using a table of names read from the palette data file. `Find`
 * does the parsing and returns none on failure, while `Get` and `Read` wrap it and differ in how
 * they report that failure.
 */
#include "engine/core/palette.h"

#include "base/global.h"
#include "base/text.h"
#include "engine/core/data_file.h"

namespace bonko::Palette {
namespace {

struct Colors {
    Colors()
    {
        for (const auto& [name, value] : DataFile::Read("palette").Members()) {
            const std::optional<Color> color = Color::Parse(value.As<std::string>());
            if (!color)
                value.Fail("expected #RRGGBB");
            byName[name] = *color;
        }
    }

    // The transparent comparator allows lookups by `string_view` without building a string.
    std::map<std::string, Color, std::less<>> byName;
};

std::optional<Color> FindNamed(std::string_view name, const LocalNames& localNames)
{
    // Local names come first, so they can replace a palette colour.
    if (const std::optional<Color> local = localNames ? localNames(name) : std::nullopt)
        return local;
    const auto& byName = Global<Colors>().byName;
    const auto named = byName.find(name);
    return named == byName.end() ? std::nullopt : std::optional(named->second);
}

}

std::optional<Color> Find(std::string_view text, const LocalNames& localNames)
{
    if (text.starts_with('#'))
        return Color::Parse(text);
    // The first sign ends the name, so a name that itself contains "+" or "-" cannot be looked up.
    const size_t sign = text.find_first_of("+-");
    const std::optional<Color> named = FindNamed(text.substr(0, sign), localNames);
    if (!named || sign == text.npos)
        return named;
    const auto percent = ParseNumber<float>(text.substr(sign + 1));
    if (!percent)
        return std::nullopt;
    // "mint+40" goes 0.4 of the way from mint to white, "coral-15" 0.15 of the way from coral to
    // ink. `Get` is called without local names, so a local "ink" does not change the darkening.
    return Lerp(*named, text[sign] == '+' ? kWhite : Get("ink"), *percent / 100);
}

Color Get(std::string_view text)
{
    const std::optional<Color> color = Find(text);
    if (!color)
        throw std::invalid_argument("Unknown colour \"" + std::string(text) + "\"");
    return *color;
}

Color Read(const Json& value)
{
    const std::optional<Color> color = Find(value.As<std::string>());
    if (!color)
        value.Fail("expected a palette name or #RRGGBB");
    return *color;
}

}

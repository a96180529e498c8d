/*
 * Reads a colour from hexadecimal text, refusing any other shape.
 */
#include "base/color.h"

#include <charconv>

namespace bonko {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means some character is not a hex digit.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end)
        return std::nullopt;
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, float(digits & 0xFF) / 255);
}

}

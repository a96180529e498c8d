#include "base/color.h"

#include <charconv>

namespace bonko {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end)
        return std::nullopt;
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, float(digits & 0xFF) / 255);
}

std::uint32_t Color::Packed() const
{
    const auto byte = [](float channel) {
        return channel > 0 ? static_cast<std::uint32_t>((channel < 1 ? channel : 1) * 255 + 0.5f) : 0u;
    };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}

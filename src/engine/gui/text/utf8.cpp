/*
 * Decodes UTF-8 by the leading one bits of each first byte, and drops a last code point by
 * stepping back over continuation bytes.
 */
#include "engine/gui/text/utf8.h"

#include <bit>

namespace bonko {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte)
{
    return (byte & 0xC0) == 0x80;
}

}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // 0 means ASCII, 2 to 4 the sequence's length, and 1 a stray continuation byte.
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            decoded += length == 0 ? char32_t{lead} : kReplacement;
            continue;
        }
        // Keeps the lead's payload: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t code = lead & (0x7F >> length);
        int missing = length - 1;
        for (; missing > 0 && i < text.size() && IsContinuation(text[i]); --missing)
            code = code << 6 | (text[i++] & 0x3F);
        // A byte that broke the sequence off was not consumed and is decoded next.
        decoded += missing == 0 ? code : kReplacement;
    }
    return decoded;
}

std::string_view WithoutLastCodePoint(std::string_view text)
{
    while (!text.empty()) {
        const bool more = IsContinuation(text.back());
        text.remove_suffix(1);
        if (!more)
            break;
    }
    return text;
}

}

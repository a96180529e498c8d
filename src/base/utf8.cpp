#include "base/utf8.h"

#include <bit>

namespace bonko::Utf8 {
namespace {

bool IsEncodable(char32_t codePoint)
{
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

std::size_t EncodedLength(char32_t codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

}

std::size_t SequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return 1;
    if (length == 1 || length > 4 || length > text.size())
        return 0;

    char32_t codePoint = lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    return IsEncodable(codePoint) && EncodedLength(codePoint) == length ? length : 0;
}

void Append(std::string& out, char32_t codePoint)
{
    if (!IsEncodable(codePoint))
        codePoint = kReplacement;
    const std::size_t length = EncodedLength(codePoint);
    const unsigned leadMark = length == 1 ? 0 : 0xFF00u >> length;
    out += static_cast<char>(leadMark | codePoint >> 6 * (length - 1));
    for (std::size_t left = length - 1; left > 0; --left)
        out += static_cast<char>(0x80 | (codePoint >> 6 * (left - 1) & 0x3F));
}

}

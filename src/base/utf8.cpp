/*
 * Decodes and encodes UTF-8, putting U+FFFD in place of whatever is malformed. DecodeUtf8 steps
 * through the text by the length that FirstCharacter reports, which is at least 1 even for bad
 * bytes, so the loop always ends. Both directions share the same checks for valid code points and
 * lengths.
 */
#include "base/utf8.h"

#include <bit>

namespace bonko {
namespace {

bool IsContinuation(char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool IsEncodable(char32_t codePoint)
{
    // The gap holds the surrogates, which UTF-8 may not encode.
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

std::size_t EncodedLength(char32_t codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

}

Utf8Character FirstCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte tell the length: 0xE2 is 11100010, so three bytes.
    const std::size_t promised = std::countl_one(lead);
    if (promised == 0)
        return {lead, 1, true};
    // A stray continuation byte or an impossible lead is skipped as one byte.
    if (promised == 1 || promised > 4)
        return {};

    char32_t codePoint = lead & (0x7F >> promised);
    std::size_t length = 1;
    // Stops before a byte that does not continue the sequence, so that one is read afresh: E2 82
    // 41 gives U+FFFD and then "A".
    for (; length < promised && length < text.size() && IsContinuation(text[length]); ++length)
        codePoint = codePoint << 6 | (text[length] & 0x3F);
    // The length check refuses overlong forms: C0 80 spells 0, which needs only one byte.
    if (length < promised || !IsEncodable(codePoint) || EncodedLength(codePoint) != length)
        return {.length = length};
    return {codePoint, length, true};
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    while (!text.empty()) {
        const Utf8Character character = FirstCharacter(text);
        decoded += character.codePoint;
        text.remove_prefix(character.length);
    }
    return decoded;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (!IsEncodable(codePoint))
        codePoint = Utf8Character().codePoint;
    const std::size_t length = EncodedLength(codePoint);
    // The cast below keeps the low byte of this mark: for three bytes 0xFF00 >> 3 is 0x1FE0, which
    // leaves 0xE0. U+20AC becomes E2 82 AC.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00u >> length;
    out += static_cast<char>(leadMark | codePoint >> 6 * (length - 1));
    for (std::size_t left = length - 1; left > 0; --left)
        out += static_cast<char>(0x80 | (codePoint >> 6 * (left - 1) & 0x3F));
}

std::string_view WithoutLastCodePoint(std::string_view text)
{
    // Drops continuation bytes up to and including the first byte that is not one.
    while (!text.empty()) {
        const bool more = IsContinuation(text.back());
        text.remove_suffix(1);
        if (!more)
            break;
    }
    return text;
}

}

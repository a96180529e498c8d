#pragma once

#include <string>
#include <string_view>

namespace bonko {

/// One character of UTF-8 text. A malformed sequence stands for U+FFFD.
struct Utf8Character {
    char32_t codePoint = 0xFFFD;
    /// In bytes; at least 1.
    std::size_t length = 1;
    bool wellFormed = false;
};

/// The text must not be empty.
Utf8Character FirstCharacter(std::string_view text);
/// The code points of UTF-8 text.
std::u32string DecodeUtf8(std::string_view text);
/// Appends U+FFFD for what is no code point.
void AppendUtf8(std::string& out, char32_t codePoint);

/// The text without its last code point.
std::string_view WithoutLastCodePoint(std::string_view text);

}

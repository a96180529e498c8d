#pragma once

#include <string>
#include <string_view>

namespace bonko::Utf8 {

/// Stands in for what cannot be encoded.
inline constexpr char32_t kReplacement = 0xFFFD;

/// The length in bytes of the character that `text` starts with, or 0 when it is not well formed.
std::size_t SequenceLength(std::string_view text);
void Append(std::string& out, char32_t codePoint);

}

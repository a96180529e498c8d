#pragma once

#include <string>
#include <string_view>

namespace bonko {

/// The code points of UTF-8 text; each malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// The text without its last code point.
std::string_view WithoutLastCodePoint(std::string_view text);

}

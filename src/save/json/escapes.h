#pragma once

#include <string_view>

namespace bonko::inline Vorlan::inline SaveGameSystem {

/// The characters that have a short escape in a JSON string and, in the same order, what follows the backslash.
inline constexpr std::string_view kEscapedCharacters = "\"\\\b\f\n\r\t";
inline constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

}

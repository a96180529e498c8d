#pragma once

#include <string>
#include <string_view>

namespace bonko::inline Vorlan::inline SaveGameSystem::inline Security {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// White space is skipped; any other fault throws `DamagedDataError`.
std::string FromBase64(std::string_view text);

}

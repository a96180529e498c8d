#pragma once

#include <string_view>

namespace bonko {

/// The home scene: the boot leads to it and every mode returns to it.
inline constexpr std::string_view kHomeScene = "Talking Mode";

/// Changes back to the home scene behind the transition window.
void LoadHomeScene();

}

#pragma once

#include <string_view>

namespace bonko::inline Thudley {

/// The playground's scene, reached from the home.
inline constexpr std::string_view kTortureScene = "Torture Mode";

/// Changes to the playground behind the transition window.
void LoadTortureScene();

}

#pragma once

#include <string>

namespace bonko {
class Object;
inline namespace Thudley {
class ButtonUseWeaponManager;
}
}

namespace bonko::playground {

/// In screen units.
inline constexpr float kWeaponBarHeight = 256;

/// A tray of weapon cells that scrolls along the bottom of its parent.
ButtonUseWeaponManager& BuildWeaponBar(Object& parent, std::string name);

}

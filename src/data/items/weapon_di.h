#pragma once

#include <string_view>

/// Which weapons the player has unlocked: those that the inventory holds.
namespace bonko::inline Thudley::WeaponDI {

bool IsUnlocked(std::string_view id);
/// Only warns when it is unlocked already.
void Unlock(std::string_view id);
/// Unlocks every weapon that costs nothing.
void UnlockWeaponDefault();

}

#pragma once

#include <optional>

#include "reactive/subject.h"

/// The developer menu's switches. None is saved, so every launch starts locked.
namespace bonko::inline CheatSystem::CheatDI {

/// Emits true when the unlock code is accepted.
Subject<bool>& onCheatStateChanged();
bool& cheatEnabled();

/// The in-game overlay: whether it is there, whether its content is, and whether that can be seen.
bool& cheatUiInGame_IsOn();
bool& cheatUiInGame_Content_IsOn();
bool& cheatUiInGame_Content_IsVisible();

/// True fades the game's interface out and false in. While they are unset, the modes leave it alone.
std::optional<bool>& hideAllGameUI();
std::optional<bool>& hidePartGameUI();

}

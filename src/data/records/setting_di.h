#pragma once

#include "reactive/subject.h"

/// The player's saved switches.
namespace bonko::inline DataSystem::inline Setting::SettingDI {

/// On for a new player. Read from the save once.
bool Haptic();
void SetHaptic(bool value);

bool DarkMode();
void SetDarkMode(bool value);
Subject<bool>& onDarkModeChanged();

}

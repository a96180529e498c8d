#pragma once

#include "base/date_time.h"

/// How often, and since when, the game has been launched.
namespace bonko::inline DataSystem::inline OpenGame::OpenGameDI {

int NumberOfTimeOpenGame();
/// Calendar days with a launch.
int NumberOfDayOpenGame();
DateTime LastTimeOpenGame();
DateTime FirstTimeOpenGame();

/// Counts this launch.
void IncreaseNumberOfTimeOpenGame();
bool IsIn24hFromFirstTimeOpenGame();
/// Calendar days since the first launch; 0 until one has been counted.
int GetRetention();

}

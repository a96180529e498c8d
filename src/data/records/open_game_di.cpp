/*
 * Counts launches and the days that had one, and keeps the times of the first and the latest
 * launch, all in the save. One call per launch updates everything, and the retention and first-day
 * checks derive from the first launch time.
 */
#include "data/records/open_game_di.h"

#include "base/calendar.h"
#include "save/save_game.h"

namespace bonko::inline DataSystem::inline OpenGame::OpenGameDI {
namespace {

constexpr const char* kLaunches = "numberOfTimeOpenGame";
constexpr const char* kDays = "numberOfDayOpenGame";
constexpr const char* kLastLaunch = "lastTimeOpenGame";
constexpr const char* kFirstLaunch = "firstTimeOpenGame";

SGNode Node(const char* key)
{
    return SaveGame::Default()["openGame"][key];
}

bool HasLaunched()
{
    return Node(kFirstLaunch).NodeType() != NodeType::Undefined;
}

}

int NumberOfTimeOpenGame()
{
    return Node(kLaunches).GetInt();
}

int NumberOfDayOpenGame()
{
    return Node(kDays).GetInt();
}

DateTime LastTimeOpenGame()
{
    return Node(kLastLaunch).GetDateTime();
}

DateTime FirstTimeOpenGame()
{
    return Node(kFirstLaunch).GetDateTime();
}

void IncreaseNumberOfTimeOpenGame()
{
    Node(kLaunches).SetInt(NumberOfTimeOpenGame() + 1);
    const DateTime now = Calendar::Now();
    // Must come before the latest launch is overwritten below. Dates are compared, not times, so
    // launches at 23:50 and 00:10 count as two days, while a clock set back adds none.
    if (now.date() > LastTimeOpenGame().date())
        Node(kDays).SetInt(NumberOfDayOpenGame() + 1);
    Node(kLastLaunch).SetDateTime(now);
    if (!HasLaunched())
        Node(kFirstLaunch).SetDateTime(now);
}

bool IsIn24hFromFirstTimeOpenGame()
{
    return (Calendar::Now() - FirstTimeOpenGame()).totalHours() <= 24;
}

int GetRetention()
{
    // Counts from the first date, not the hour: a first launch late on the 3rd gives 2 on the 5th.
    return HasLaunched() ? (Calendar::Today().AddSeconds(1) - FirstTimeOpenGame().date()).days() : 0;
}

}

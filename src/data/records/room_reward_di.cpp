/*
 * Remembers when each stat's reward was last collected and compares that date with today. Both
 * functions reach the save through one lookup, which rejects stats missing from the table, so no
 * record is made for them.
 */
#include "data/records/room_reward_di.h"

#include "base/calendar.h"
#include "data/items/bonko_tables.h"
#include "save/save_game.h"

namespace bonko::inline DataSystem::RoomRewardDI {
namespace {

/// Null for an unknown stat.
SGNode LastCollectionNode(std::string_view statId)
{
    if (BonkoStatTable::GetRowById(statId))
        return SaveGame::Default()["roomReward"]["listRewardData"][statId]["lastTimeCollect"];
    Log::Error("StatId not exist: {}", statId);
    return {};
}

}

bool IsRewardCollectedToday(std::string_view statId)
{
    const SGNode collected = LastCollectionNode(statId);
    // A later date counts too, so setting the clock back does not make the reward available again.
    return !collected || collected.GetDateTime().date() >= Calendar::Today();
}

void SetRewardCollectedToday(std::string_view statId)
{
    if (const SGNode collected = LastCollectionNode(statId))
        collected.SetDateTime(Calendar::Now());
}

}

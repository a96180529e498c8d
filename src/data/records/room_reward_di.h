#pragma once

#include <string_view>

/// Each room's once-a-day reward, by the room's stat.
namespace bonko::inline DataSystem::RoomRewardDI {

/// An unknown stat logs an error and counts as collected.
bool IsRewardCollectedToday(std::string_view statId);
void SetRewardCollectedToday(std::string_view statId);

}

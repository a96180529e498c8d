/*
 * No current room is stored: it is the first in the list whose object is active, so a room left
 * active by the scene counts too. Stepping turns that position into a neighbour's stat id and then
 * switches by id, like a direct choice.
 */
#include "game/home/rooms/bonko_room_manager.h"

#include "base/log.h"
#include "game/home/rooms/show_only.h"

namespace bonko::inline BonkoRoomSystem {

Ref<BonkoRoom> BonkoRoomManager::GetRoomByStatId(std::string_view statId) const
{
    const auto found = std::ranges::find_if(listRoom, [&](const auto& room) { return room->statId == statId; });
    return found == listRoom.end() ? nullptr : *found;
}

std::string BonkoRoomManager::GetCurrentRoomStatId() const
{
    const std::optional<int> shown = ShownIndex();
    return shown ? listRoom[*shown]->statId : std::string();
}

void BonkoRoomManager::SwitchRoom(std::string_view statId)
{
    if (!ShowOnly(listRoom, statId))
        Log::Error("Cannot find room with statId: {}", statId);
}

void BonkoRoomManager::SetCharacterForAllRoom(Ref<Bonko> character)
{
    for (const Ref<BonkoRoom>& room : listRoom)
        room->SetCharacter(character);
}

std::optional<int> BonkoRoomManager::ShownIndex() const
{
    const auto found = std::ranges::find_if(listRoom, [](const auto& room) { return room->ActiveSelf(); });
    return found == listRoom.end() ? std::nullopt : std::optional(int(found - listRoom.begin()));
}

void BonkoRoomManager::Step(int by)
{
    const int count = int(listRoom.size());
    const std::optional<int> shown = ShownIndex();
    // Adding count keeps the remainder from going negative: with 4 rooms, stepping back from 0
    // gives (0 - 1 + 4) % 4 = 3, the last. The list must hold at least one room.
    SwitchRoom(listRoom.at(shown ? (*shown + by + count) % count : 0)->statId);
}

}

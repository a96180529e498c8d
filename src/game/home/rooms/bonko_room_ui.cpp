/*
 * Shows the controls whose stat id matches, hides the others, and logs an error if none is shown.
 */
#include "game/home/rooms/bonko_room_ui.h"

#include "base/log.h"
#include "game/home/rooms/show_only.h"

namespace bonko::inline BonkoRoomSystem {

void BonkoRoomUIManager::SwitchRoomUI(std::string_view statId)
{
    if (!ShowOnly(listRoomUI, statId))
        Log::Error("Cannot find RoomUI with statId: {}", statId);
}

}

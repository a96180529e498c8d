/*
 * Opens the mini-game selection window on a click, and looks that window up only then, not on
 * creation.
 */
#include "game/home/rooms/bonko_play_room.h"

#include "engine/gui/controls/button.h"
#include "game/popups/popup_select_mini_game_manager.h"
#include "ui/window/window.h"

namespace bonko::inline BonkoRoomSystem {

void BonkoPlayRoom::OnCreate()
{
    buttonPlay->onClick.Add(this, [] { PopupSelectMiniGameManager::GetWindow()->window->Open(); });
    BonkoRoom::OnCreate();
}

}

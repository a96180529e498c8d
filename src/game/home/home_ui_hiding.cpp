/*
 * Fades the "UI" child of the home mode, and for the hide-all switch also that of each room,
 * through the cheat utility.
 */
#include "game/home/home_ui_hiding.h"

#include "engine/core/scenes.h"
#include "game/cheat/cheat_di.h"
#include "game/cheat/cheat_utility.h"
#include "game/home/rooms/bonko_room_manager.h"
#include "game/home/talking_mode.h"

namespace bonko {

namespace {

void FadeUiOf(Ref<Component> holder, std::optional<bool> hide)
{
    if (holder)
        CheatUtility::FadeBySwitch(holder->object().FindChild("UI"), hide);
}

}

void Update_HideAllUI_TalkingMode()
{
    FadeUiOf(Scenes::FindComponent<TalkingMode>(), CheatDI::hideAllGameUI());
    if (const auto rooms = Scenes::FindComponent<BonkoRoomManager>()) {
        for (const Ref<BonkoRoom>& room : rooms->listRoom)
            FadeUiOf(room, CheatDI::hideAllGameUI());
    }
}

// Sets the same alpha on the mode as the hide-all hook does, so the later call wins: hide-all true
// and then hide-part false leaves the mode visible and the rooms faded.
void Update_HidePartUI_TalkingMode()
{
    FadeUiOf(Scenes::FindComponent<TalkingMode>(), CheatDI::hidePartGameUI());
}

}

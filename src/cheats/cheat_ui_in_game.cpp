/*
 * Shows or hides the developer's overlay from three switches in `CheatDI`: one for the whole
 * panel, and two that say whether its content is on and visible. The buttons only write those
 * switches and then call `UpdateUI`, which alone changes the objects.
 */
#include "cheats/cheat_ui_in_game.h"

#include "engine/core/object.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/controls/button.h"
#include "game/cheat/cheat_di.h"

namespace bonko::inline CheatSystem {
namespace {

bool ContentShows()
{
    return CheatDI::cheatUiInGame_Content_IsOn() && CheatDI::cheatUiInGame_Content_IsVisible();
}

void ShowContent()
{
    CheatDI::cheatUiInGame_Content_IsOn() = true;
    CheatDI::cheatUiInGame_Content_IsVisible() = true;
}

}

void CheatUiInGame::OnCreate()
{
    buttonOnOff->onClick.Add(this, &CheatUiInGame::ButtonOnOff_OnClick);
    buttonShowHide->onClick.Add(this, &CheatUiInGame::ButtonShowHide_OnClick);
    // `UpdateUI` writes to this group, so it is fetched here, ahead of the first frame.
    rootCanvasGroup = root->GetOrAdd<CanvasGroup>();
}

void CheatUiInGame::UpdateUI()
{
    root->SetActive(CheatDI::cheatUiInGame_IsOn());
    cheatContent->SetActive(CheatDI::cheatUiInGame_Content_IsOn());
    // Content that is on but not visible stays active at alpha 0; content that is off is
    // deactivated as well.
    rootCanvasGroup->alpha = ContentShows() ? 1 : 0;
}

void CheatUiInGame::ButtonOnOff_OnClick()
{
    // Only on and visible together count as showing. If the content is on but hidden, this press
    // therefore brings it back instead of turning it off.
    if (ContentShows())
        CheatDI::cheatUiInGame_Content_IsOn() = false;
    else
        ShowContent();
    UpdateUI();
}

void CheatUiInGame::ButtonShowHide_OnClick()
{
    if (ContentShows())
        CheatDI::cheatUiInGame_Content_IsVisible() = false;
    else
        ShowContent();
    UpdateUI();
}

}

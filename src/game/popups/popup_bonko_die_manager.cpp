/*
 * Passes each press of the revive button on to `Revive`.
 */
#include "game/popups/popup_bonko_die_manager.h"

#include "engine/gui/controls/button.h"

namespace bonko {

void PopupBonkoDieManager::OnCreate()
{
    buttonRevive->onClick.Add(this, [this] { Revive.Invoke(); });
}

}

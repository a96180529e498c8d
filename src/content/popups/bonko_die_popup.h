#pragma once

#include "game/popups/popup_bonko_die_manager.h"

namespace bonko {

/// Makes an object of the home scene the popup that offers to revive Bonko.
PopupBonkoDieManager& BuildBonkoDiePopup(Object& root);

}

#pragma once

#include "content/kit/buttons.h"
#include "data/money/money_displayer.h"

// Buttons for a HUD that work by themselves. All are the size of a `kit::IconButton`.
namespace bonko {

kit::ButtonView BuildSettingsButton(Object& parent);
/// With a red dot while a reward is waiting.
kit::ButtonView BuildMissionsButton(Object& parent);
/// Gives the holder of a button that comes and goes. The coins fly to `coinDisplayer`, if there is one.
kit::View<> BuildFreeCoinButton(Object& parent, Ref<MoneyDisplayer> coinDisplayer);

}

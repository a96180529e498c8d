#include "modes/tube_race/race_press.h"

#include "engine/input/input.h"
#include "ui/input/pointer_over_ui_checker.h"

namespace bonko::TubeRace {

bool PressedOnRace()
{
    // A tap on the loading screen would otherwise start the race, and its countdown, behind it.
    return Input::pointerDown() && !PointerOverUIChecker::IsOverUI();
}

}

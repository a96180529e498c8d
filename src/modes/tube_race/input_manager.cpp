/*
 * Compares the pointer's x with that of the frame before and keeps the difference in a static
 * shared through `MouseX`.
 */
#include "modes/tube_race/input_manager.h"

#include "engine/input/input.h"

namespace bonko::TubeRace {

void InputManager::OnUpdate()
{
    const float x = Input::pointerPosition().x;
    if (Input::pointerDown()) {
        lastTouchX = x;
    } else if (Input::pointerUp()) {
        mouseX = 0;
    } else if (Input::pointerHeld()) {
        mouseX = x - lastTouchX;
        lastTouchX = x;
    }
}

}

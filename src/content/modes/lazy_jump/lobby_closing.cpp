/*
 * Resets the lens shift and shows the tutorial line, skipping whichever is unset.
 */
#include "content/modes/lazy_jump/lobby_closing.h"

#include "engine/core/object.h"

namespace bonko::LazyJump {

void LobbyClosing::OnDisable()
{
    if (camera)
        camera->lensShift = Vec2(0);
    if (tutorialLine)
        tutorialLine->SetActive(true);
}

}

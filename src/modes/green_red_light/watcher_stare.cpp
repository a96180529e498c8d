/*
 * After the frame's updates, copies the watcher's state onto the glare and the animator, touching
 * the glare only on a change.
 */
#include "modes/green_red_light/watcher_stare.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "modes/green_red_light/enem_ctr.h"

namespace bonko::SquidGame {

void WatcherStare::OnLateUpdate()
{
    const bool staring = watcher->animcor && watcher->enabled();
    if (glare->activeSelf() != staring)
        glare->SetActive(staring);
    animator->speed = staring ? 0.0f : 1.0f;
}

}

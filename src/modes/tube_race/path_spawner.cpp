/*
 * Stamps a copy of the path at each spawn point that is set and gives it a new follower; with
 * either template unset, nothing is spawned.
 */
#include "modes/tube_race/path_spawner.h"

#include "engine/paths/spline_path.h"
#include "modes/tube_race/path_follower.h"

namespace bonko::TubeRace {

void PathSpawner::OnFirstFrame()
{
    if (!pathTemplate || !followerTemplate)
        return;
    for (const Ref<Object>& point : spawnPoints) {
        if (!point)
            continue;
        const Ref<SplinePath> path =
            Instantiate(pathTemplate, {.position = point->position(), .rotation = point->rotation()});
        const Ref<PathFollower> follower = Instantiate(followerTemplate);
        // The follower needs its path assigned here, so the path is made first.
        follower->racePath = path;
        path->object().SetParent(*point);
    }
}

}

#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace bonko {
class SplinePath;
}

namespace bonko::TubeRace {

class PathFollower;

/// On its first frame, gives each spawn point its own copy of a path and a follower that rides it.
class PathSpawner : public Component {
public:
    Prefab<SplinePath> pathTemplate;
    Prefab<PathFollower> followerTemplate;
    std::vector<Ref<Object>> spawnPoints;

private:
    void OnFirstFrame() override;
};

}

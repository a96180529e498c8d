#pragma once

#include <vector>

#include "base/color.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace bonko::TubeRace {

/// A piece of the generated toboggan: its waypoints under `pathHolder`, and where the next piece attaches.
class TobogganModule : public Component {
public:
    Ref<Object> pathHolder;
    Ref<Object> endLink;
    /// How an editor draws the waypoints.
    Color rayColor = Color::Hex(0xFFFFFF);

    /// Where everything under `pathHolder` stands, parents before children; the holder's own point is left out.
    std::vector<Vec3> Path() const;
};

/// Chains pieces drawn at random onto `endPoint` on its first frame, ending with `startModule`, gathers their
/// waypoints into `TotalPath` from the start module on, and spawns the player's character at the run's start, telling
/// its `Movements` where it stands.
class TobogganGenerator : public Component {
public:
    /// A piece already in place, whose own waypoints are not part of the run.
    Ref<TobogganModule> endPoint;
    std::vector<Prefab<TobogganModule>> types;
    Prefab<TobogganModule> startModule;
    /// The pieces placed: this many less one drawn from `types`, then `startModule`.
    int length = 10;
    /// The opponents the spawns are spaced for.
    int AINumber = 5;
    Prefab<> playerTemplate;

    /// The run's waypoints in driving order, kept until the next run is built.
    static inline std::vector<Vec3> TotalPath;

    /// One more player character, further along the run's first segment than the last.
    void SpawnCharacters() { SpawnOneCharacter(playerTemplate); }

private:
    void OnFirstFrame() override;
    Ref<TobogganModule> InstantiateModule(TobogganModule& actual, const Prefab<TobogganModule>& module);
    Ref<Object> SpawnOneCharacter(const Prefab<>& character);

    int _iterations = 0;
    float spawnPosPercent = 0;
};

}

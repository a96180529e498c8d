/*
 * Builds a toboggan backwards, from its end piece up to the start module, and puts a character on
 * the finished run. OnFirstFrame drives it: each placed piece becomes the anchor for the next, and
 * its waypoints go in front of those already in TotalPath. Spawning comes last because it needs
 * the first two points of the completed path.
 */
#include "modes/tube_race/toboggan_generator.h"

#include "base/log.h"
#include "base/random.h"
#include "modes/tube_race/movements.h"
#include "modes/tube_race/track_generator.h"

namespace bonko::TubeRace {

std::vector<Vec3> TobogganModule::Path() const
{
    std::vector<Vec3> points;
    if (!pathHolder)
        return points;
    pathHolder->ForEachInTree([&](Object& point) { points.push_back(point.position()); });
    // The walk visits the holder first, so there is at least this one point to erase.
    points.erase(points.begin());
    return points;
}

void TobogganGenerator::OnFirstFrame()
{
    // The path is static and may still hold the previous run.
    TotalPath.clear();
    Ref<TobogganModule> current = endPoint;
    // Counting from 1 leaves room for the start module: a length of 10 draws 9 pieces. A failed
    // attachment gives null, which ends the chain without a start module.
    for (_iterations = 1; current && _iterations < length && !types.empty(); ++_iterations)
        current = InstantiateModule(*current, types[static_cast<size_t>(Random().Range(0, int(types.size())))]);
    if (current)
        InstantiateModule(*current, startModule);
    RemoveRepeats(TotalPath);
    SpawnOneCharacter(playerTemplate);
}

Ref<TobogganModule> TobogganGenerator::InstantiateModule(TobogganModule& actual, const Prefab<TobogganModule>& module)
{
    if (!actual.endLink || !module) {
        Log::Error("A toboggan piece has no end link or no template to attach");
        return nullptr;
    }
    const Ref<TobogganModule> copy =
        Instantiate(module, {.parent = object(), .position = actual.endLink->position(), .rotation = Quat(1, 0, 0, 0)});
    Object& placed = copy->object();
    // Only the link's yaw is passed on, so its pitch and roll do not tilt the new piece. This must
    // precede Path(), which reads world positions.
    placed.SetLocalEulerAngles(placed.localEulerAngles() + Vec3(0, EulerAngles(actual.endLink->rotation()).y, 0));
    const std::vector<Vec3> points = copy->Path();
    TotalPath.insert(TotalPath.begin(), points.begin(), points.end());
    return copy;
}

Ref<Object> TobogganGenerator::SpawnOneCharacter(const Prefab<>& character)
{
    if (TotalPath.size() < 2 || !character)
        return nullptr;
    const Vec3 at = SpawnPoint(TotalPath, spawnPosPercent);
    spawnPosPercent += SpawnSpacing(AINumber);
    const Ref<Object> spawned =
        Instantiate(character, {.parent = object(), .position = at, .rotation = Quat(1, 0, 0, 0)});
    // The rider moves by adding steps to its own position, so that has to begin where the object
    // stands.
    if (const Ref<Movements> rider = spawned->Get<Movements>())
        rider->run.posOnPath = at;
    return spawned;
}

}

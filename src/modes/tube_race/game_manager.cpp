/*
 * Publishes the scene's manager and joins all the track's points into one path when it is created.
 * `ConstructLine` empties its list first, so running it again does not double the points.
 */
#include "modes/tube_race/game_manager.h"

#include "base/global.h"
#include "engine/core/object.h"

namespace bonko::TubeRace {
namespace {

struct TheManager {
    /// Clears itself with its scene.
    Ref<GameManager> instance;
};

}

Ref<GameManager> GameManager::Instance()
{
    return Global<TheManager>().instance;
}

void GameManager::OnCreate()
{
    // A manager created later takes the place of the one before.
    Global<TheManager>().instance = this;
    ConstructLine();
}

void GameManager::ConstructLine()
{
    mainControlPoints.clear();
    for (const Ref<Object>& piece : Paths)
        if (const Ref<WayPoints> points = piece ? piece->Get<WayPoints>() : Ref<WayPoints>())
            for (const Ref<Object>& point : points->waypoints)
                mainControlPoints.push_back(point->position());
    // Added after the pieces because the order of the points is the order of travel.
    for (const Ref<Object>& point : finishLineWayPoints)
        mainControlPoints.push_back(point->position());
    // With no points the path keeps what the scene gave it.
    if (!mainControlPoints.empty() && path)
        path->SetPoints(mainControlPoints);
}

}

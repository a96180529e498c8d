#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/paths/spline_path.h"

namespace bonko::TubeRace {

class RaceCamera;

/// A track piece's points, in driving order.
class WayPoints : public Component {
public:
    std::vector<Ref<Object>> waypoints;
};

/// The tube race scene's root: it lays the race path through the track pieces' points and the finish's, once, when
/// it is created, before any vehicle's first frame.
class GameManager : public Component {
public:
    /// The track pieces in driving order; a piece without `WayPoints` is skipped.
    std::vector<Ref<Object>> Paths;
    /// The last points of the path, beyond the pieces.
    std::vector<Ref<Object>> finishLineWayPoints;
    Ref<SplinePath> path;
    /// The race camera, which the vehicles ask to shake.
    Ref<RaceCamera> cameraManagement;
    /// Filled at creation.
    std::vector<Vec3> mainControlPoints;

    /// The scene's game manager, or none.
    static Ref<GameManager> Instance();

    void ConstructLine();

private:
    void OnCreate() override;
};

}

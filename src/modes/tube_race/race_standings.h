#pragma once

#include <vector>

#include "engine/core/component.h"
#include "modes/tube_race/race_board.h"
#include "ui/widgets/progressor.h"

namespace bonko {
class Label;
class RectTransform;
}

namespace bonko::TubeRace {

class Finish;
class PathFollower;
class PathFollowerBase;

/// The live position board: every frame it ranks the six vehicles by their distance along the path and labels each
/// with its place, until the player crosses the line.
class RaceManager : public Component {
public:
    /// The vehicles, the player's first.
    std::vector<Ref<PathFollowerBase>> vehicles;
    /// One floating place label for each vehicle, in the same order, on an overlay canvas.
    std::vector<Ref<Label>> tags;
    bool canSort = false;

    /// The counter of vehicle i as the board last left it.
    const DistanceCounter& counterOf(size_t vehicle) const { return counters.at(vehicle); }

private:
    void OnCreate() override;
    void OnFirstFrame() override { canSort = true; }
    void OnUpdate() override;
    void OnLateUpdate() override;

    std::vector<DistanceCounter> counters;
    /// Kept from frame to frame, so that equal distances keep their order.
    std::vector<DistanceCounter*> allDistance;
};

/// The race HUD: the player's place and the progress bar to the finish.
class UiManager : public Component {
public:
    Ref<Label> playerPos;
    Ref<Progressor> fillBar;
    Ref<RaceManager> raceManager;
    Ref<PathFollower> playerPath;
    Ref<Finish> finish;

private:
    void OnUpdate() override;

    float finishDistance = -1;
};

}

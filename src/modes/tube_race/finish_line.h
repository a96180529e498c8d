#pragma once

#include "modes/tube_race/motion.h"
#include "modes/tube_race/race_board.h"

// The finish line: each vehicle across it gets its place, a parking slot beyond the line, a slower speed the later it
// comes and a lane to drift to.
namespace bonko::TubeRace {

class FinishOrder {
public:
    /// Vehicles across so far.
    int playerCount = 0;

    struct Arrival {
        int place;
        float lane;
        /// Only for the first across, player or opponent.
        bool playsFinishParticle;
    };

    /// A vehicle crosses; `slotDistance` is the path distance of the slot of its place, found by the scene.
    Arrival Cross(Motion& vehicle, float slotDistance);
};

/// The progress bar's fill: the player's distance over the finish's distance along the path, held within 0 and 1.
float ProgressFill(float distanceTravelled, float finishDistance);

}

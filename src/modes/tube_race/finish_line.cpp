/*
 * Counts vehicles across the line and writes each one's finishing state into its motion, and works
 * out the progress bar's fill.
 */
#include "modes/tube_race/finish_line.h"

namespace bonko::TubeRace {

FinishOrder::Arrival FinishOrder::Cross(Motion& vehicle, float slotDistance)
{
    const int place = ++playerCount;
    const FinishPlace finish = FinishPlaceOf(place);
    vehicle.finishDistanceTravelled = slotDistance;
    vehicle.isfinish = true;
    vehicle.speed = vehicle.MaxSpeed = finish.speed;
    return {.place = place, .lane = finish.lane, .playsFinishParticle = place <= 1};
}

float ProgressFill(float distanceTravelled, float finishDistance)
{
    // 150 of 600 gives 0.25. A finish distance of 0 or less gives a full bar instead of a division
    // by zero.
    return finishDistance > 0 ? Clamp01(distanceTravelled / finishDistance) : 1.0f;
}

}

/*
 * Changes a vehicle's Motion at once when an effect begins and keeps a timed record of what to
 * undo. Step counts stops and speed factors down in frame time, while PhysicsStep applies and
 * counts down the pushes, so both must be called for everything to end. The steering flag is
 * shared by stops and steering-holding pushes, and whichever ends sets it again.
 */
#include "modes/tube_race/temporary_effects.h"

#include <algorithm>

namespace bonko::TubeRace {
namespace {

constexpr float kAfterglow = 0.4f;

template <class List, class Ended>
void EraseIf(List& list, Ended ended)
{
    list.erase(std::remove_if(list.begin(), list.end(), ended), list.end());
}

}

void TemporaryEffects::DeviationStop(Motion& motion, float duration)
{
    motion.deviationModifAuthorization = false;
    stops.push_back({duration});
}

void TemporaryEffects::TempDeviation(Motion& motion, float modification, float duration, bool holdsSteering)
{
    if (holdsSteering)
        motion.deviationModifAuthorization = false;
    // A modification of 0.6 over 0.3 seconds gives a rate of 2 per second.
    pushes.push_back({.rate = modification / duration, .left = duration, .holdsSteering = holdsSteering});
}

void TemporaryEffects::TempMultiplicator(Motion& motion, float multiplicator, float duration)
{
    // Adding the excess lets factors overlap: two of 1.5 bring 1 to 2, and each later takes back
    // its own 0.5.
    motion.speedMultiplicator += multiplicator - 1;
    factors.push_back({.extra = multiplicator - 1, .left = duration, .afterglow = duration + kAfterglow});
}

void TemporaryEffects::Step(Motion& motion, float dt)
{
    for (Timed& stop : stops)
        stop.left -= dt;
    // Each stop hands the flag back when it ends, also while a newer one still runs.
    const size_t before = stops.size();
    EraseIf(stops, [](const Timed& stop) { return stop.left <= 0; });
    if (stops.size() != before)
        motion.deviationModifAuthorization = true;

    for (Factor& factor : factors) {
        // The factor is subtracted once, on the frame its time runs out; from the next frame the
        // entry only counts its afterglow, which keeps boosting() true.
        if (factor.left > 0) {
            factor.left -= dt;
            if (factor.left <= 0)
                motion.speedMultiplicator -= factor.extra;
        } else {
            factor.afterglow -= dt;
        }
    }
    EraseIf(factors, [](const Factor& factor) { return factor.left <= 0 && factor.afterglow <= 0; });
}

void TemporaryEffects::PhysicsStep(Motion& motion, float stepTime)
{
    bool released = false;
    for (Push& push : pushes) {
        motion.deviation += stepTime * push.rate;
        push.left -= stepTime;
        released |= push.left <= 0 && push.holdsSteering;
    }
    EraseIf(pushes, [](const Push& push) { return push.left <= 0; });
    if (released)
        motion.deviationModifAuthorization = true;
}

}

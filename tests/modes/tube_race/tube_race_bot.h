#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "playtest/driver.h"

namespace bonko::TubeRace {

class PathFollower;

/// Rides a level by touch: one press to start, then drags that keep the vehicle in a lane clear of the loose blocks
/// ahead. It reads the scene, and acts only through the finger.
class TubeRaceBot {
public:
    explicit TubeRaceBot(playtest::Driver& game) : game(game) {}

    static Ref<PathFollower> Rider();
    /// Over the line, or wrecked.
    static bool RaceOver();
    static bool Wrecked();
    static int Place();

    /// Loads the level and waits for its start.
    void Open(int level);
    /// Presses once and rides to the end; `steer` off only holds the finger still. Calls `eachFrame` after every
    /// frame of the ride.
    void Ride(bool steer, const std::function<void()>& eachFrame = {}, double seconds = 90);

private:
    float LaneAhead() const;
    void SteerTo(float deviation);

    playtest::Driver& game;
};

}

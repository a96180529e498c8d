#pragma once

#include <functional>
#include <optional>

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
    enum class Style {
        /// Holds the finger still after the first press.
        Still,
        /// Clear of blocks and of the riders ahead.
        Dodge,
        /// As `Dodge`, but into the rider ahead while the landing boost lasts.
        Ram,
        /// Up the wall, to be thrown off it.
        Wall,
    };

    /// Presses once and rides until the race is over or `until` holds. Calls `eachFrame` after every frame.
    void Ride(Style style, const std::function<void()>& eachFrame = {}, const std::function<bool()>& until = {},
              double seconds = 90);

private:
    float LaneAhead() const;
    /// The lane of the nearest rider a little way ahead, if any.
    std::optional<float> RiderAhead(float within) const;
    void SteerTo(float deviation);

    playtest::Driver& game;
};

}

#pragma once

#include "modes/tube_race/motion.h"

// What happens when two vehicles touch: who is pushed sideways, and how speeds trade in a rear bump.
namespace bonko::TubeRace {

/// The bump values a level may change.
struct BumpValues {
    float backBumpSpeedMultiplicator = 2;
    float backBumpDuration = 1;
    float sideBumpTime = 2;
    float bumpDeviation = 0.4f;
};

/// Which bumper of a vehicle was touched.
enum class BumperType { LeftBumper = 0, RightBumper = 1, BackBumper = 2 };

/// The deviation a side bump adds to the pushed vehicle over `sideBumpTime`: away from the bumper's side, more the
/// faster `other` moved sideways.
float SidePush(BumperType type, const Motion& other, const BumpValues& values);

/// The vehicle that moved sideways faster wins: true when `other` pushes `own` away. A finished vehicle never pushes.
bool PushesSideways(const Motion& own, const Motion& other);

/// What a rear bump does beyond the speeds it sets.
enum class RearBump {
    Nothing,
    /// The one in front is thrown off the track.
    Eject,
    /// The one in front takes the ×2 factor for a while.
    SpeedUp,
};

/// `behind` runs into the back of the opponent `ahead`.
RearBump RunIntoOpponent(Motion& behind, Motion& ahead);

/// The opponent `behind` runs into the back of the player's vehicle `ahead`.
RearBump OpponentRunsIntoPlayer(Motion& behind, Motion& ahead);

}

#pragma once

#include <span>
#include <string>

// The race's places: the live board while the vehicles race, and what each place is given at the finish line.
namespace bonko::TubeRace {

/// One vehicle's record on the board.
struct DistanceCounter {
    float distance = 0;
    /// The place shown above the vehicle.
    std::string text;
    int rank = 0;
};

/// Sorts the board, furthest first, and labels it. Equal distances keep the order of the last sort.
void BubbleSort(std::span<DistanceCounter*> board);

/// "1st" to "6th".
std::string PlaceLabel(int place);

/// What the n-th vehicle across the line gets.
struct FinishPlace {
    /// Both its speed and its cap: later arrivals park slower.
    float speed;
    /// The lane it drifts to, alternating so neighbours do not park on each other.
    float lane;
};
FinishPlace FinishPlaceOf(int place);

}

/*
 * Ranks the vehicles by distance and works out what a finishing place is given. The sort moves the
 * caller's pointers, not the records, then writes each label and rank from the pointer's position.
 */
#include "modes/tube_race/race_board.h"

#include <fmt/format.h>

#include <utility>

namespace bonko::TubeRace {
namespace {

constexpr float kFirstFinishSpeed = 40;
constexpr float kFinishSpeedStep = 3;
constexpr float kFinishLane = 0.3f;

}

void BubbleSort(std::span<DistanceCounter*> board)
{
    // A stable sort, so that a tie never swaps two labels back and forth from frame to frame.
    for (int i = static_cast<int>(board.size()) - 2; i >= 0; --i)
        for (int j = 0; j <= i; ++j)
            if (board[j]->distance < board[j + 1]->distance)
                std::swap(board[j], board[j + 1]);
    for (size_t place = 0; place < board.size(); ++place) {
        board[place]->text = PlaceLabel(static_cast<int>(place) + 1);
        board[place]->rank = static_cast<int>(place) + 1;
    }
}

std::string PlaceLabel(int place)
{
    static constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
    const int last = place % 10;
    // Numbers ending in 11 to 13 keep "th": for 112, 112 % 100 / 10 is 1, so it reads "112th".
    const bool teen = place % 100 / 10 == 1;
    return fmt::format("{}{}", place, !teen && last >= 1 && last <= 3 ? kSuffixes[last] : kSuffixes[0]);
}

FinishPlace FinishPlaceOf(int place)
{
    // Place 1 gets speed 37 and lane 0.3, place 2 gets 34 and -0.3.
    return {.speed = kFirstFinishSpeed - kFinishSpeedStep * static_cast<float>(place),
            .lane = place % 2 == 1 ? kFinishLane : -kFinishLane};
}

}

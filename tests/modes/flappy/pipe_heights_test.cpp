/*
 * Lays out the pipes ten times and measures each gap against the floor, the ceiling and the pipe
 * before it. Edges come from the box colliders, so the checks concern what the character can hit.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "modes/flappy/flappy_bird_mode.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

/// A solid box's lowest and highest y in the world, for an object that is not scaled.
std::pair<float, float> Span(const Object& part)
{
    const auto& box = *part.Get<BoxCollider>();
    const float middle = part.position().y + box.center().y;
    return {middle - box.size().y / 2, middle + box.size().y / 2};
}

/// The wall's face, from the first cell of the decor strip.
float WallFace(const FlappyBirdMode& mode, std::string_view wall)
{
    const auto [low, high] = Span(*mode.brickSpawner->ListCell().front()->FindChild(wall));
    // The face towards the flight: the floor's top, or the underside for any other name.
    return wall == "floor" ? high : low;
}

TEST(PipeHeightsTest, EveryGapIsOpenBetweenTheWallsAndWithinAClimbOfTheLastAndTheTubesMeetTheWalls)
{
    playtest::Driver game({.launch = {.scene = "Flappy Bird"}});
    const Ref<FlappyBirdMode> mode = Scenes::FindComponent<FlappyBirdMode>();
    PipeSpawner& pipes = *mode->pipeSpawner;
    const float floor = WallFace(*mode, "floor");
    const float ceiling = WallFace(*mode, "ceiling");
    constexpr float kDiameter = 1;
    constexpr float kGap = 5.5f;

    float lowest = 0;
    float highest = 0;
    for (int round = 0; round < 10; ++round) {
        pipes.ClearAndPrewarm();
        // Starts empty each round, since a layout's first pipe has no neighbour to be compared
        // with.
        std::optional<float> last;
        for (const Ref<Object>& cell : pipes.ListCell()) {
            const float y = cell->position().y;
            const auto [bottomLow, bottomHigh] = Span(*cell->FindChild("bottom"));
            const auto [topLow, topHigh] = Span(*cell->FindChild("top"));
            EXPECT_NEAR(topLow - bottomHigh, kGap, 0.01f) << y;
            EXPECT_NEAR((topLow + bottomHigh) / 2, y, 0.01f);
            // Leaves more than the character's diameter between the gap and the wall.
            EXPECT_GT(bottomHigh, floor + kDiameter) << y;
            EXPECT_LT(topLow, ceiling - kDiameter) << y;
            // The tube has to reach the floor, or there would be a way through beneath it.
            EXPECT_LE(bottomLow, floor) << y;
            EXPECT_GE(topHigh, ceiling) << y;
            if (last) {
                EXPECT_LE(std::abs(y - *last), pipes.maxHeightOffsetWithPreviousCell + 0.001f);
            }
            last = y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    // The heights do vary, both ways.
    EXPECT_LT(lowest, -2);
    // The extremes start at 0 and span all the rounds, so one pipe beyond 2 is enough.
    EXPECT_GT(highest, 2);
}

}
}

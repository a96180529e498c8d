/*
 * Puts the rocket against both walls in three window shapes and projects its two edges through the
 * race camera. Both must land inside the viewport, whose width runs from 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "modes/race/race_camera.h"
#include "modes/race/race_mode.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

/// Half the rocket as drawn, a little over.
constexpr float kRocketHalfWidth = 0.6f;

TEST(RaceFramingTest, AtEitherWallTheWholeRocketStaysOnTheScreenOfEveryShape)
{
    for (const IVec2 size : {IVec2(540, 1170), IVec2(540, 960), IVec2(768, 1024)}) {
        playtest::Driver game({.launch = {.windowSize = size, .scene = "Race"}});
        RocketBonko& rocket = *Scenes::FindComponent<RaceMode>()->character;
        const Camera& camera = *Scenes::FindComponent<RaceCamera>()->object().Get<Camera>();
        for (const float side : {-1.0f, 1.0f}) {
            // The range is the full width of travel, centred on x 0, so half of it is the wall.
            const Vec3 wall{side * rocket.MoveHorizontalRange() / 2, rocket.FlyHeight(), 0};
            rocket.Teleport(wall);
            // Gives the camera frames to react to the teleport before anything is measured.
            game.Step(2);
            for (const float edge : {-kRocketHalfWidth, kRocketHalfWidth}) {
                const float x = camera.WorldToViewportPoint(wall + Vec3(edge, 0, 0)).x;
                EXPECT_GT(x, 0) << size.x << "x" << size.y << " at " << wall.x;
                EXPECT_LT(x, 1) << size.x << "x" << size.y << " at " << wall.x;
            }
        }
    }
}

}
}

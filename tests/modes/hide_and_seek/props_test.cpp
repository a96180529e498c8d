#include <fmt/format.h>
#include <gtest/gtest.h>

#include "modes/hide_and_seek/door_swing.h"
#include "modes/hide_and_seek/ui/radar_arrow.h"

namespace bonko::HideAndSeek {
namespace {

TEST(HideAndSeekRadarArrow, HidesForASeekerOnScreenAndPointsFromTheBorderOtherwise)
{
    const Vec2 screen{800, 600}, arrow{40, 60};
    EXPECT_FALSE(UI::PlaceRadarArrow({400, 300}, screen, arrow));
    EXPECT_FALSE(UI::PlaceRadarArrow({780, 30}, screen, arrow));

    const auto right = UI::PlaceRadarArrow({850, 300}, screen, arrow);
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->position.x, 780, 1e-3);
    EXPECT_NEAR(right->position.y, 300, 1e-3);
    EXPECT_NEAR(right->rotation, -90, 1e-3);

    // Far beyond the top left: on the top edge, clamped by half the arrow, pointing up and left.
    const auto corner = UI::PlaceRadarArrow({-400, 1200}, screen, arrow);
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->position.x, 400 - 800 * 300.0f / 900, 1e-3);
    EXPECT_NEAR(corner->position.y, 570, 1e-3);
    EXPECT_GT(corner->rotation, 0);
    EXPECT_LT(corner->rotation, 90);
}

TEST(HideAndSeekDoor, APushFromEitherSideOpensItAwayAndItSettlesBackToRest)
{
    const Vec3 hinge{0, 0, 0}, tip{2, 0, 0};
    EXPECT_EQ(DirectionPointByTheLine({1, 0, 1}, hinge, tip), -1);
    EXPECT_EQ(DirectionPointByTheLine({1, 0, -1}, hinge, tip), 1);

    DoorSwing fromAbove(0, 30, 5, 0.9f), fromBelow(0, 30, 5, 0.9f);
    const float openedAbove = fromAbove.Push({1, 0, 0.5f}, hinge, tip);
    const float openedBelow = fromBelow.Push({1, 0, -0.5f}, hinge, tip);
    EXPECT_GT(std::abs(openedAbove), 1);
    EXPECT_LT(openedAbove * openedBelow, 0) << "opposite ways";
    EXPECT_LE(std::abs(openedAbove), 90);

    float yaw = openedAbove;
    for (int step = 0; step < 200; ++step)
        yaw = fromAbove.SwingBack(0.02f);
    EXPECT_NEAR(yaw, 0, 1e-3);
}

TEST(HideAndSeekDoor, ItOpensAwayFromAUnitAndClearOfItsBodyWhereverItTouches)
{
    // A door two wide, hinged at the origin; a unit's radius and half the door's thickness.
    const Vec3 hinge{0, 0, 0}, tip{2, 0, 0};
    constexpr float kClearance = 0.6f;
    const auto across = [](Vec3 along, Vec3 point) { return along.x * point.z - along.z * point.x; };
    // Walking into it from either side, standing in the doorway just off its line, and near its far end.
    for (const Vec3 unit :
         {Vec3{1, 0, 0.45f}, Vec3{1, 0, -0.45f}, Vec3{1, 0, 0.1f}, Vec3{1.2f, 0, -0.05f}, Vec3{1.8f, 0, 0.5f}}) {
        SCOPED_TRACE(fmt::format("a unit at ({}, {})", unit.x, unit.z));
        DoorSwing door(0, 20, 6, 0.97f);
        const Vec3 along = Euler(0, door.Push(unit, hinge, tip, kClearance), 0) * Vec3(1, 0, 0);
        EXPECT_GT(across(along, unit) * across(tip - hinge, unit), 0) << "the unit stays on its own side";
        EXPECT_GE(std::abs(across(along, unit)), kClearance - 1e-3f) << "and out of the door";
    }
}

}
}

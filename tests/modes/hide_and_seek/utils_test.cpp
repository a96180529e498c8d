#include <gtest/gtest.h>

#include "modes/hide_and_seek/utils.h"

namespace bonko::HideAndSeek {
namespace {

using Utils::LineIntersection::FindIntersection;

TEST(HideAndSeekLineIntersection, FindsCrossingsAndRefusesParallelsAndOutsiders)
{
    struct Case {
        const char* name;
        Vec2 a, b;
        Vec4 other;
        bool inside;
        std::optional<Vec2> expected;
    };
    const Case cases[] = {
        {"diagonals", {0, 0}, {4, 4}, {0, 4, 4, 0}, true, Vec2{2, 2}},
        {"into a vertical edge", {50, 50}, {150, 20}, {100, 0, 100, 100}, true, Vec2{100, 35}},
        {"from a vertical line", {3, -5}, {3, 5}, {0, 0, 10, 10}, true, Vec2{3, 3}},
        {"into a horizontal edge", {50, 50}, {70, 150}, {0, 100, 200, 100}, true, Vec2{60, 100}},
        {"parallel", {0, 0}, {4, 4}, {0, 1, 4, 5}, false, std::nullopt},
        {"both vertical", {1, 0}, {1, 4}, {1, 2, 1, 8}, false, std::nullopt},
        {"crossing beyond the segments", {0, 0}, {1, 1}, {0, 10, 10, 0}, true, std::nullopt},
        {"beyond, not checked", {0, 0}, {1, 1}, {0, 10, 10, 0}, false, Vec2{5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto point = FindIntersection(c.a, c.b, c.other.x, c.other.y, c.other.z, c.other.w, c.inside, 0.01f);
        ASSERT_EQ(point.has_value(), c.expected.has_value());
        if (point) {
            EXPECT_NEAR(point->x, c.expected->x, 1e-3);
            EXPECT_NEAR(point->y, c.expected->y, 1e-3);
        }
    }
}

TEST(HideAndSeekMathUtil, AnglesSignsSplitsAndTheSharedRandom)
{
    using namespace Utilities::MathUtil;
    EXPECT_FLOAT_EQ(GetAngle(Vec3(0, 7, 1), Vec3(0, 0, 0)), 90);
    EXPECT_FLOAT_EQ(GetAngle(Vec2(-1, 0), Vec2(0, 0)), 180);
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Sign(-0.1f), -1);
    EXPECT_EQ(Utils::StringUtil::Split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));

    InitSeed(7);
    float smallest = 2, largest = -1;
    for (int draw = 0; draw < 2000; ++draw) {
        const float value = RandomSystem(0, 1);
        smallest = std::min(smallest, value), largest = std::max(largest, value);
    }
    EXPECT_GE(smallest, 0);
    EXPECT_LT(largest, 1.0001f);
    EXPECT_GT(largest, 0.99f);
}

}
}

/*
 * Checks the two ways of shaping progress over time: curves read from JSON keys, and eases found
 * by name. Curves are parsed and evaluated in one expression, at times inside and outside their
 * keys. Eases are sampled densely for continuity, then at one quarter for identity.
 */
#include "engine/tween/curve.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "engine/tween/ease.h"

namespace bonko {
namespace {

TEST(Curve, ReadsEveryFormAndHoldsItsEnds)
{
    struct Case {
        const char* json;
        float time, value;
    };
    // Two-number keys join linearly: at 1.5 the value is 2 + 4 * 0.25 = 3. A third number is the
    // slope going in and a fourth the slope going out, so the 9 on a last key changes nothing.
    // Where two keys share a time the later one wins.
    for (const Case& c : std::initializer_list<Case>{
             {"3", 9, 3},
             {"[]", 0.5f, 0},
             {"[[1, 2], [3, 6], [4, 0]]", 1.5f, 3},
             {"[[1, 2], [3, 6], [4, 0]]", 3.25f, 4.5f},
             {"[[1, 2], [3, 6], [4, 0]]", -5, 2},
             {"[[1, 2], [3, 6], [4, 1]]", 50, 1},
             {"[[0, 0, 0], [1, 1, 0]]", 0.25f, 0.15625f},
             {"[[0, 0, 0, 1], [2, 1, 0, 9]]", 1, 0.75f},
             {"[[0, 0], [1, 0], [1, 5], [2, 5]]", 1, 5},
             {R"({"smooth": [[0, 0], [1, 1], [2, 1]]})", 1.3f, 1},
             {R"({"smooth": [[0, 0], [1, 1], [2, 2]]})", 0.5f, 0.375f},
         })
        EXPECT_FLOAT_EQ(Curve::FromJson(Json::Parse(c.json, "curve")).Evaluate(c.time), c.value) << c.json;

    for (const char* bad : {"\"flat\"", "[1, 2]", "[[0]]", "[[1, 0], [0, 1]]", "{}"})
        EXPECT_THROW(Curve::FromJson(Json::Parse(bad, "curve")), JsonError) << bad;
}

TEST(Ease, EveryShapeRunsFromZeroToOneWithoutAJump)
{
    // The loop relies on InOutBounce being the last enumerator; a shape added after it would go
    // untested.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(ease, step / 1000.f), Evaluate(ease, (step + 1) / 1000.f), 0.05f) << index;
    }
}

TEST(Ease, NamesLeadToTheirShapes)
{
    // One quarter tells the shapes apart: outQuad gives 1 - 0.75 * 0.75 = 0.4375, and inBack is
    // still below zero.
    for (const auto& [name, atQuarter] : std::map<std::string, float>{{"linear", 0.25f},
                                                                      {"outQuad", 0.4375f},
                                                                      {"inOutCubic", 0.0625f},
                                                                      {"inSine", 0.07612f},
                                                                      {"inBack", -0.06414f},
                                                                      {"outBounce", 0.47266f}})
        EXPECT_NEAR(Evaluate(ParseEase(name).value(), 0.25f), atQuarter, 1e-4f) << name;
    EXPECT_EQ(ParseEase("inOutElastic"), Ease::InOutElastic);
    // A name without its direction is no ease.
    EXPECT_FALSE(ParseEase("Quad"));
}

}
}

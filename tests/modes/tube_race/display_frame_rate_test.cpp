/*
 * Checks the frame-rate readout in two layers: the text function alone with fixed times, then the
 * component in a running scene, where it smooths the frame time and passes text and style to a
 * label.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/gui/label.h"
#include "modes/tube_race/display_frame_rate.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

TEST(TubeRaceFrameRateTextTest, ShowsTheTimeAndRateAndNeverDividesByZero)
{
    for (const auto& [seconds, text] :
         {std::pair{0.02f, "20.0 ms (50 FPS)"}, {1 / 60.0f, "16.7 ms (60 FPS)"}, {0.0f, "0.0 ms"}, {-0.01f, "0.0 ms"}})
        EXPECT_EQ(FrameRateText(seconds), text) << seconds;
}

using TubeRaceDisplayFrameRateTest = EngineTest;

TEST_F(TubeRaceDisplayFrameRateTest, TheReadoutSmoothsTheFrameTimeAndSitsWhereItsAlignmentSays)
{
    Object& readout = Object::Create("fps");
    Ref<Label> label = readout.AddChild("text").Add<Label>();
    auto& display = readout.AddWith<DisplayFrameRate>([&](DisplayFrameRate& shown) {
        shown.selectAlignment = alignmentType::LowerRight;
        shown.fontSize = 24;
        shown.label = label;
    });
    RunFrames();
    // The smoothed time starts at 0 and closes a tenth of the gap per frame. After 3 s, or 180
    // frames, the remaining gap is 0.9^180 of a frame, far below the tolerance.
    EXPECT_NEAR(display.deltaTime, 0.1 * kFrameSeconds, 1e-6);
    RunSeconds(3);
    EXPECT_NEAR(display.deltaTime, kFrameSeconds, 1e-5);
    EXPECT_EQ(label->text(), "16.7 ms (60 FPS)");
    EXPECT_EQ(label->style().alignment, Alignment::BottomRight);
    EXPECT_FLOAT_EQ(label->style().size, 24);

    // The alignment is changed on the live component, so it has to be read again after the start.
    display.selectAlignment = alignmentType::Nothing;
    RunFrames();
    EXPECT_FALSE(label->enabled());
}

}
}

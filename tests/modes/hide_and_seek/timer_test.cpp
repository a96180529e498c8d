/*
 * Steps a Timer by a hand-set clock and records the order in which its two events fire.
 */
#include <gtest/gtest.h>

#include "modes/hide_and_seek/timer.h"

namespace bonko::HideAndSeek::Core {
namespace {

TEST(HideAndSeekTimer, TheOneSecondTickFiresOnceWhenTheClockPassesAWholeSecond)
{
    double now = 4.90;
    Timer timer([&] { return now; });
    std::vector<std::string> order;
    timer.TICK.Add(+[] {});
    struct Recorder {
        std::vector<std::string>* order;
        void Tick() { order->push_back("tick"); }
        void Second() { order->push_back("second"); }
    } recorder{&order};
    timer.TICK.Add({&recorder, &Recorder::Tick});
    timer.ONE_SECOND_TICK.Add({&recorder, &Recorder::Second});

    // 5.03 passes 5 and gives a second; 7.20 passes both 6 and 7 but gives just one.
    for (double reading : {4.98, 5.03, 5.50, 7.20})
        now = reading, timer.FrameStep();
    // A negative scale becomes 0, so the last half second counts only unscaled: 7.70 - 4.90 = 2.8
    // against 7.20 - 4.90 = 2.3.
    timer.SetTimeScale(-2);
    now = 7.70;
    timer.FrameStep();

    // Into the same whole second: no tick; a frame of more than a second: one.
    EXPECT_EQ(order, (std::vector<std::string>{"tick", "tick", "second", "tick", "tick", "second", "tick"}));
    EXPECT_NEAR(timer.UnscaladeTime(), 2.8f, 1e-4);
    EXPECT_NEAR(timer.Time(), 2.3f, 1e-4);
    EXPECT_EQ(timer.TimeScale(), 0);
}

}
}

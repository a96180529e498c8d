/*
 * Checks that the clocks give one reading throughout a frame, whichever hook asks, and how the
 * cap, scale, hold and loads move them. A component in a loaded scene records readings during
 * physics and updates, and a phase hook records one at drawing. Frame() compares them all and
 * returns the shared value.
 */
#include "engine/core/frame.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using testing::FloatNear;
using testing::Pointwise;

using Reading = std::array<float, 4>;

Reading ReadClocks()
{
    return {Time::time(), Time::deltaTime(), Time::unscaledTime(), Time::unscaledDeltaTime()};
}

/// Reads the clocks in each kind of hook and in the last phase of the frame.
class ClockReader : public Component {
public:
    std::vector<Reading> readings;

private:
    void OnPhysicsStep() override { readings.push_back(ReadClocks()); }
    void OnUpdate() override { readings.push_back(ReadClocks()); }
    void OnLateUpdate() override { readings.push_back(ReadClocks()); }
};

class TimeTest : public EngineTest {
protected:
    TimeTest()
    {
        Scenes::Register("stage", [this](Scene& scene) { reader = scene.Create("reader").Add<ClockReader>(); });
    }

    /// Every reading of one frame of `seconds`, which must all agree.
    Reading Frame(double seconds)
    {
        reader->readings.clear();
        RunFrame(seconds);
        // A load within the frame points reader at a new component, so the readings are fetched
        // after RunFrame.
        const std::vector<Reading>& readings = reader->readings;
        EXPECT_TRUE(std::ranges::all_of(readings, [&](const Reading& r) { return r == readings.front(); }));
        EXPECT_EQ(readings.back(), drawn);
        return readings.front();
    }

    Ref<ClockReader> reader;
    Reading drawn{};
    PhaseHook draw{Phase::Draw, [this] { drawn = ReadClocks(); }};
};

TEST_F(TimeTest, ClocksStandStillWithinAFrameCapTheScaledDeltaAndRunOnThroughLoads)
{
    Scenes::Load("stage");
    // Frame() can't be used yet, as reader is empty until this frame has loaded the stage.
    RunFrame(0.015);
    const std::int64_t steps = Time::physicsStepCount();
    // The scaled delta is capped at 0.05, giving 0.015 + 0.05 = 0.065, while unscaled time takes
    // the full 0.25.
    EXPECT_THAT(Frame(0.25), Pointwise(FloatNear(1e-6f), Reading{0.065f, 0.05f, 0.265f, 0.25f}));
    EXPECT_EQ(Time::physicsStepCount() - steps, 3);

    Time::SetTimeScale(0.5f);
    Scenes::Load("stage");
    // Half of 0.04 is added to the 0.065 reached before the load.
    EXPECT_THAT(Frame(0.04), Pointwise(FloatNear(1e-6f), Reading{0.085f, 0.02f, 0.305f, 0.04f}));
    {
        const Time::Hold hold;
        EXPECT_THAT(Frame(0.04), Pointwise(FloatNear(1e-6f), Reading{0.085f, 0, 0.345f, 0.04f}));
    }
    // The scale of 0.5 applies again once the hold has gone: 0.085 + 0.02.
    EXPECT_NEAR(Frame(0.04)[0], 0.105f, 1e-6f);
}

}
}

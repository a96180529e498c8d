#include "content/modes/tube_race/track_plan.h"

#include <gtest/gtest.h>

#include "engine/core/data_file.h"
#include "game/levels/level_loaders.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

using TrackPlanTest = EngineTest;

/// Along the track this far, two points are neighbours; beyond it they must stay apart.
constexpr size_t kNeighbourPoints = 8;
constexpr float kApart = 40;
/// Blocks and ramps stand at least this far before the finish line, clear of its arch.
constexpr float kClearOfLine = 20;

TEST_F(TrackPlanTest, EveryLevelDescendsAndNeverComesCloseToItself)
{
    for (int level = 1; level <= kTubeRaceLevels.count; ++level) {
        const Json file = DataFile::Read(fmt::format("levels/tube_race/{:02}", level));
        const TrackPlan plan = PlanTrack(file["segments"], {0, 160, 0});
        std::vector<Vec3> points = plan.points;
        points.insert(points.end(), plan.finishPoints.begin(), plan.finishPoints.end());
        for (size_t i = 1; i < points.size(); ++i)
            EXPECT_LT(points[i].y, points[i - 1].y) << "level " << level << " climbs at point " << i;
        float closest = 1e9f;
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = i + kNeighbourPoints; j < points.size(); ++j)
                closest = std::min(closest, glm::distance(points[i], points[j]));
        EXPECT_GT(closest, kApart) << "level " << level;
    }
}

/// Along the laid points, where the finish line stands.
float FinishLine(const TrackPlan& plan)
{
    std::vector<Vec3> points = plan.points;
    points.insert(points.end(), plan.finishPoints.begin(), plan.finishPoints.end());
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    return length - kFinishLineFromEnd;
}

TEST_F(TrackPlanTest, EveryLevelsBlocksAndRampsStandClearBeforeItsFinishLine)
{
    // One past the line never meets a racing rider and sits among those parked there; one under the arch hides in it.
    for (int level = 1; level <= kTubeRaceLevels.count; ++level) {
        const Json file = DataFile::Read(fmt::format("levels/tube_race/{:02}", level));
        const float last = FinishLine(PlanTrack(file["segments"], {0, 160, 0})) - kClearOfLine;
        for (const Json& ramp : file["ramps"].Items())
            EXPECT_LT(ramp.As<float>(), last) << "level " << level << ": a ramp";
        for (const Json& block : file["obstacles"].Items())
            EXPECT_LT(block[0].As<float>(), last) << "level " << level << ": a block";
    }
}

TEST_F(TrackPlanTest, AStretchThatClimbsOrHasNoLengthIsReportedWithItsField)
{
    const struct {
        const char* segments;
        const char* field;
    } cases[] = {{"[[100, 0, -5]]", "[0][2]"}, {"[[0, 10, 5]]", "[0][0]"}, {"[[100, 10]]", "[0]"}};
    for (const auto& bad : cases) {
        try {
            PlanTrack(Json::Parse(bad.segments, "level"), Vec3(0));
            ADD_FAILURE() << bad.segments << " was taken";
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(bad.field), std::string::npos) << error.what();
        }
    }
}

}
}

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

/*
 * Checks the ribbons that trails and lines are made of by their vertices, without drawing a
 * picture. Drive moves the trail's object and runs a frame after each step, so the trail records
 * points as in play. DrawnLength then has the trail fill a draw list and measures the triangles.
 * The line is baked directly and its corners are compared.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/line_renderer.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

class TrailTest : public EngineTest {
protected:
    /// Drives along +x at six units a second.
    void Drive(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            trail.object().Translate({0.1f, 0, 0});
            RunFrames();
        }
    }

    /// How much of the x axis the trail covers.
    float DrawnLength()
    {
        // Stays set on the trail after the call.
        trail.flat = true;
        DrawList list(camera);
        trail.Draw(list);
        float twice = 0;
        for (const auto& [batch, placement] : list.batches()) {
            for (std::size_t i = 0; i < batch->indices.size(); i += 3) {
                const auto x = [&](int corner) { return batch->vertices[batch->indices[i + corner]].position.x; };
                // A stretch of ribbon is two triangles, each spanning its full length in x, so the
                // sum comes out double. This holds only for a trail that runs straight along x.
                twice += std::max({x(0), x(1), x(2)}) - std::min({x(0), x(1), x(2)});
            }
        }
        return twice / 2;
    }

    Camera& camera = Object::Create("camera").Add<Camera>();
    TrailRenderer& trail = Object::Create("car").Add<TrailRenderer>();
};

TEST_F(TrailTest, IsAsLongAsItsTimeAndFadesAwayAtRest)
{
    trail.seconds = 0.5f;
    trail.minVertexDistance = 0.75f;
    Drive(100);
    // Half a second at six units a second is 3 units. With points 0.75 apart that is four
    // stretches and five points, which leaves one more for an end in between.
    EXPECT_NEAR(DrawnLength(), 3, 0.01f);
    EXPECT_LE(trail.positionCount(), 6);
    RunSeconds(1);
    EXPECT_EQ(DrawnLength(), 0);

    // Setting off again draws from here, however long it has stood.
    Drive(5);
    // The tolerance allows for one step of 0.1 at the start.
    EXPECT_NEAR(DrawnLength(), 0.5f, 0.11f);
}

TEST_F(TrailTest, LeavesAGapWhileNotEmittingAndAfterClearing)
{
    // Long enough that nothing fades during the 42 frames, so a shorter trail can only come from
    // the gap.
    trail.seconds = 10;
    Drive(11);
    trail.emitting = false;
    Drive(20);
    trail.emitting = true;
    Drive(11);
    // Eleven frames leave eleven points and ten steps, 1 unit for each run. Had the pause been
    // bridged, it would be about 4.1.
    EXPECT_NEAR(DrawnLength(), 2, 0.01f);

    trail.Clear();
    // The jump comes after clearing, so it must not be drawn as a stretch of 50 units.
    trail.object().Translate({50, 0, 0});
    Drive(11);
    EXPECT_NEAR(DrawnLength(), 1, 0.01f);
}

using LineTest = EngineTest;

TEST_F(LineTest, KeepsItsWidthRoundACorner)
{
    auto& line = Object::Create("line").Add<LineRenderer>();
    line.startWidth = line.endWidth = 2;
    line.positions = {{0, 0, 0}};
    // One point has no direction and gives no triangles.
    EXPECT_TRUE(line.Bake().indices.empty());

    line.positions = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    std::vector<Vec2> corners;
    for (const BatchVertex& vertex : line.Bake().vertices)
        corners.emplace_back(vertex.position);
    // Both stretches share the two corners at the bend, (9, 1) and (11, -1). They lie on the
    // diagonal, further than 1 from the bend, which keeps both arms 2 wide.
    EXPECT_THAT(corners, testing::UnorderedElementsAre(Vec2(0, 1), Vec2(0, -1), Vec2(9, 1), Vec2(11, -1), Vec2(9, 10),
                                                       Vec2(11, 10)));
}

}
}

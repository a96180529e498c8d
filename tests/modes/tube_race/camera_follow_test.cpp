/*
 * Runs the two follow cameras on real scene objects for a frame and compares the resulting
 * position and direction with values worked out by hand. One camera eases towards a placeholder
 * object, and the other derives its place from a target, an offset and the heading of a path.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/paths/spline_path.h"
#include "modes/tube_race/camera_follow.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

using TubeRaceCameraFollowTest = EngineTest;

Object& Placed(std::string name, Vec3 at)
{
    Object& placed = Object::Create(std::move(name));
    placed.SetPosition(at);
    return placed;
}

void ExpectNear(Vec3 actual, Vec3 expected, float within = 1e-3f)
{
    // The tolerance bounds the length of the whole difference, not each component by itself.
    EXPECT_NEAR(glm::distance(actual, expected), 0, within) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(TubeRaceCameraFollowTest, TheFollowCameraEasesTowardsItsPlaceAndTurnsToItsTarget)
{
    Object& eye = Object::Create("camera");
    auto& follow = eye.Add<CameraFollow>();
    follow.placeHolder = Placed("place", {10, 0, 0});
    follow.target = Placed("target", {11, 0, 0});
    follow.moveHardness = 6;
    // Hardness times frame time is 1 here, so the turn completes within the single frame, while a
    // move hardness of 6 gives 6/60 = 0.1 of the 10 units to go.
    follow.lookHardness = 1 / float(kFrameSeconds);
    RunFrames();

    // A tenth of the way in a frame of 1/60 s, and looking straight at the target from there.
    ExpectNear(eye.position(), {1, 0, 0});
    ExpectNear(eye.forward(), {1, 0, 0});
}

TEST_F(TubeRaceCameraFollowTest, TheRoadCameraTurnsItsOffsetWithTheTracksHeadingAndLooksDown)
{
    Ref<SplinePath> path = Object::Create("mid").Add<SplinePath>();
    const Vec3 points[] = {{0, 0, 0}, {40, 0, 0}, {100, 0, 0}};
    path->SetPoints(points);
    Object& eye = Object::Create("camera");
    auto& road = eye.Add<CameraFollowRotate>();
    road.midPath = path;
    // The target stands 3 to the side of the path. The expected place keeps that 3, so the turned
    // offset is added to the vehicle and not to the nearest point on the track: 20 - 10 along x, 0
    // + 7 up, 3 across.
    road.target = Placed("vehicle", {20, 0, 3});
    road.offsetPosition = {0, 7, -10};
    RunFrames();

    EXPECT_FLOAT_EQ(road.initoffsetz, -10);
    EXPECT_NEAR(road.distanceTravelled, 20, 0.1f);
    // The track runs along +x, so "behind" is towards -x.
    ExpectNear(eye.position(), {10, 7, 3});
    ExpectNear(EulerAngles(eye.rotation()), {CameraFollowRotate::kPitch, 90, 0}, 0.05f);
}

}
}

/*
 * Runs the player's vehicle on a flat track through simulated frames, from touch input to flight,
 * landing and finish. Player turns drags into a deviation, PathFollower moves the vehicle by its
 * Motion and places Car on the surface, and RiderEffects reads the follower to switch flames,
 * sparks, streaks and trails. The tests share one cycle: isStart sets the vehicle moving, a throw
 * clears onPath, and a landing sets it again and begins a boost. Most of them detach the steering
 * so that Motion changes only through the test and the follower.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/device.h"
#include "engine/render/trail_renderer.h"
#include "modes/tube_race/camera_follow.h"
#include "modes/tube_race/flat_track.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/player.h"
#include "modes/tube_race/rider_effects.h"
#include "modes/tube_race/tuning.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

/// A flat floor on the track's layer with its top at 0, and a straight race path 2 above it.
class TubeRacePathFollowerTest : public EngineTest {
protected:
    TubeRacePathFollowerTest()
    {
        racePath = LayFlatTrack(400);

        Object& vehicle = Object::Create("Vehicle");
        vehicle.AddChild("Car");
        follower = vehicle.Add<PathFollower>();
        follower->racePath = racePath;
        steering = vehicle.Add<Player>();
        // The link runs both ways: the steering writes to the follower, and the follower can block
        // the steering during a flight.
        steering->_movements = follower;
        steering->steering.dragControl = Tuning::kDragControl;
        follower->playerControl = steering;
        // A reference, so the tuning goes straight into the follower's own Motion, before its
        // first frame.
        Motion& motion = follower->motion;
        motion.MaxSpeed = Tuning::kMaxSpeed;
        motion.acclearionRate = Tuning::kAcceleration;
        motion.tobogganWidth = Tuning::kTobogganWidth;
        motion.ejectionThresold = Tuning::kEjectionThreshold;
        motion.ejectionForce = Tuning::kEjectionForce;
        motion.flyingSpeed = Tuning::kFlyingSpeed;
        motion.fallSpeed = Tuning::kFallSpeed;
        RunFrames();
    }

    Ref<SplinePath> racePath;
    Ref<PathFollower> follower;
    Ref<Player> steering;
};

TEST_F(TubeRacePathFollowerTest, ATouchStartsTheRaceAndADragOfAHundredAndFiftyPixelsRidesHalfwayUpTheRightWall)
{
    Input::FeedTouchDown(0, {100, 300});
    RunFrames();
    EXPECT_TRUE(follower->motion.isStart);
    // Thirty moves of 5 pixels add up to 150, which gives a deviation of 0.5, or 300 pixels for a
    // full unit.
    for (int frame = 1; frame <= 30; ++frame) {
        Input::FeedTouchMove(0, {100 + 5.0f * frame, 300});
        RunFrames();
    }
    // The deviation trails behind the finger, so it gets a second to settle.
    RunSeconds(1);
    EXPECT_NEAR(follower->motion.deviation, 0.5f, 0.02f);
    // Half the toboggan's width corresponds to a deviation of 1, so 0.5 puts the car a quarter of
    // the width to the side.
    EXPECT_NEAR(follower->Car->position().x, 0.5f * Tuning::kTobogganWidth / 2, 0.1f);

    Input::FeedTouchUp(0, {250, 300});
    RunSeconds(3);
    // After the release the vehicle drifts back towards the centre.
    EXPECT_LT(follower->motion.deviation, 0.1f);
}

TEST_F(TubeRacePathFollowerTest, AStartedVehicleRidesTheSurfaceAtItsDeviationAndWaitsBeforeTheStart)
{
    // Detaches the steering from the follower. Otherwise it could pull the deviation back from the
    // value set below and start the race on a touch.
    steering->_movements = nullptr;
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(follower->motion.distanceTravelled, 0);

    follower->motion.isStart = true;
    follower->motion.deviation = 0.5f;
    RunSeconds(1);
    const Motion& motion = follower->motion;
    // Starting at 5 and gaining 10 per second covers about 10 units in the first second; the
    // bounds allow for frame stepping and the loss on the wall.
    EXPECT_GT(motion.distanceTravelled, 8);
    EXPECT_LT(motion.distanceTravelled, 12);
    const Vec3 car = follower->Car->position();
    EXPECT_NEAR(car.x, 0.5f * Tuning::kTobogganWidth / 2, 0.01f);
    // The floor's top is at 0, so the car's height is the wall offset alone.
    EXPECT_NEAR(car.y, WallOffset(0.5f), 0.01f);
    EXPECT_NEAR(car.z, motion.distanceTravelled, 0.01f);
}

TEST_F(TubeRacePathFollowerTest, TheCameraTargetLeansTowardTheWallOnlyFromFourTenthsUpIt)
{
    steering->_movements = nullptr;
    follower->CameraLookAt = follower->object().AddChild("CameraLookAt");
    follower->motion.isStart = true;
    const struct {
        float deviation;
        float lean;
    } cases[] = {{0, 0}, {0.39f, 0}, {0.4f, 0.54f}, {-0.6f, -0.81f}, {0.3f, 0}};
    // From 0.4 on, the lean is 1.35 times the deviation with its sign: 0.54 at 0.4, -0.81 at -0.6.
    // The order matters, as the last case shows the target returning to 0 after a lean.
    for (const auto& c : cases) {
        follower->motion.deviation = c.deviation;
        // The target moves gradually, so it gets time to arrive before it is measured.
        RunSeconds(3);
        EXPECT_NEAR(follower->CameraLookAt->localPosition().x, c.lean, 0.01f) << c.deviation;
        EXPECT_EQ(follower->CameraLookAt->localPosition().y, 0);
    }
}

TEST_F(TubeRacePathFollowerTest, TheOperationsThatNothingStartsCountDownFindThePathRollWheelsAndSmoothTheRoadCamera)
{
    steering->_movements = nullptr;
    follower->CountDown();
    // The two checks place the end of the countdown between 3.9 and 4.1 seconds.
    RunSeconds(3.9f);
    EXPECT_FALSE(follower->motion.isStart);
    RunSeconds(0.2f);
    EXPECT_TRUE(follower->motion.isStart);

    // OnPathChanged derives the distance from where the vehicle stands: the path is straight along
    // z, so z = 30 means 30 travelled.
    follower->object().SetPosition({0, 2, 30});
    follower->OnPathChanged();
    EXPECT_NEAR(follower->motion.distanceTravelled, 30, 0.1f);

    // The wheels turn by the speed of the attached follower, so the link has to be restored first.
    steering->_movements = follower;
    steering->WheelBackLeft = follower->object().AddChild("wheel");
    follower->motion.speed = 3;
    steering->RotateWheel();
    // One call turns the wheel by a single frame's share of 20 degrees per second for each unit of
    // speed.
    EXPECT_NEAR(steering->WheelBackLeft->localEulerAngles().x, 20 * 3 * kFrameSeconds, 1e-3f);

    Object& road = Object::Create("road");
    follower->roadCamera = road.Add<CameraFollowRotate>();
    follower->IncreaseCamerasmoothness();
    RunSeconds(1);
    EXPECT_NEAR(follower->roadCamera->smoothness, 40, 1);
    RunSeconds(2);
    // The rise ends just past 75: the last step may overshoot it, by less than 1.
    EXPECT_GE(follower->roadCamera->smoothness, 75);
    EXPECT_LT(follower->roadCamera->smoothness, 76);
}

TEST_F(TubeRacePathFollowerTest, PastTheThresholdItFliesAndLandsOnTheTrackWithABoostThatEndsOnTheFixedCap)
{
    std::vector<Haptic> felt;
    // Records the haptics in order, so a repeated or missing one shows up as a different list.
    Device::onHaptic().Add(Owner::Nobody(), [&](Haptic haptic) { felt.push_back(haptic); });
    steering->_movements = nullptr;
    follower->motion.isStart = true;
    RunSeconds(1);
    // Past the ejection threshold, one frame is enough for the follower to take off by itself.
    follower->motion.deviation = 0.95f;
    RunFrames();
    EXPECT_FALSE(follower->motion.onPath);
    EXPECT_TRUE(follower->rising());
    // Drags are ignored while the vehicle is in the air.
    EXPECT_FALSE(steering->steering.permitControl);
    EXPECT_EQ(felt, std::vector<Haptic>{Haptic::LightImpact});
    float highest = 0;
    // It left the wall rolled far over, and is level by the end of the flight.
    float levelInTheAir = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, follower->object().position().y);
            // Overwritten during the flight, so it ends up holding the value from the last
            // airborne frame. A dot product of 1 means exactly upright.
            if (!follower->motion.onPath)
                levelInTheAir = glm::dot(follower->Car->up(), kUp);
            return follower->motion.onPath;
        },
        5));
    // The path runs 2 above the floor, and the throw adds its force on top of that.
    EXPECT_NEAR(highest, 2 + Tuning::kEjectionForce, 1);
    EXPECT_GT(levelInTheAir, 0.999f);
    EXPECT_TRUE(follower->motion.landBoost);
    EXPECT_FLOAT_EQ(follower->motion.MaxSpeed, Tuning::kMaxSpeed + Tuning::kBoostExtraSpeed);
    // Landing limits the deviation to 0.75, so the vehicle does not come down on the part of the
    // wall that would eject it again.
    EXPECT_LE(std::abs(follower->motion.deviation), 0.75f);
    EXPECT_EQ(felt, (std::vector<Haptic>{Haptic::LightImpact, Haptic::MediumImpact}));

    // The boost is over by now, and the cap is the fixed one, not the raised one.
    RunSeconds(1.6f);
    EXPECT_FALSE(follower->motion.landBoost);
    EXPECT_FLOAT_EQ(follower->motion.MaxSpeed, Tuning::kCapAfterBoost);
    EXPECT_TRUE(follower->motion.onPath);
}

TEST_F(TubeRacePathFollowerTest, ALandingLeavesSkidMarksOnTheTrackThatTheNextTakeOffStops)
{
    // A second vehicle, tuned as the first, with its marks in place before its first frame.
    Object& vehicle = Object::Create("Skidder");
    // Inactive until the skid marks are assigned, so the follower has them on its first frame.
    vehicle.SetActive(false);
    Object& car = vehicle.AddChild("Car");
    std::array<Ref<TrailRenderer>, 2> skids{car.AddChild("skidMark1", {-0.6f, 0, -0.8f}).Add<TrailRenderer>(),
                                            car.AddChild("skidMark2", {0.6f, 0, -0.8f}).Add<TrailRenderer>()};
    auto& rider = vehicle.Add<PathFollower>();
    rider.racePath = racePath;
    // Copies the tuning from the first vehicle, which has not started and so brings no progress
    // with it.
    rider.motion = follower->motion;
    rider.skidMark1 = skids[0];
    rider.skidMark2 = skids[1];
    vehicle.SetActive(true);
    RunFrames();
    EXPECT_FALSE(skids[0]->emitting);

    rider.motion.isStart = true;
    RunSeconds(1);
    rider.motion.deviation = 0.95f;
    RunFrames();
    ASSERT_TRUE(RunUntil([&] { return rider.motion.onPath; }, 5));
    RunFrames(2);
    for (const Ref<TrailRenderer>& skid : skids) {
        EXPECT_TRUE(skid->emitting);
        // Fresh marks still hang from the car and are drawn along behind it.
        EXPECT_EQ(skid->object().parent(), &car);
    }
    EXPECT_NEAR(skids[1]->object().localPosition().x, 0.6f, 1e-4f);

    RunSeconds(1.1f);
    const Vec3 left = skids[0]->object().position();
    // After about a second the marks are released from the car. From then on they stay where they
    // were laid, although the vehicle drives on.
    EXPECT_NE(skids[0]->object().parent(), &car);
    RunSeconds(0.5f);
    EXPECT_EQ(skids[0]->object().position(), left);

    // A new take-off ends both marks at once.
    rider.StartFly();
    EXPECT_FALSE(skids[0]->emitting);
    EXPECT_FALSE(skids[1]->emitting);
}

TEST_F(TubeRacePathFollowerTest, TheSpeedStreaksShowAtTheCapOnTheTrackOnlyAndGoOutForGoodAtTheFinish)
{
    steering->_movements = nullptr;
    auto& effects = follower->object().Add<RiderEffects>();
    // The effects hold a reference to the base class, so it is built from the follower's address.
    effects.follower = Ref<PathFollowerBase>(&*follower);
    Object& streaks = follower->object().AddChild("warpEffect");
    effects.warpEffect = streaks;
    follower->motion.isStart = true;
    RunFrames();
    EXPECT_FALSE(streaks.activeSelf());
    // The streaks appear once acceleration has brought the speed up to the cap.
    ASSERT_TRUE(RunUntil([&] { return streaks.activeSelf(); }, 6));

    follower->StartFly();
    RunFrames();
    EXPECT_FALSE(streaks.activeSelf());
    ASSERT_TRUE(RunUntil([&] { return follower->motion.onPath; }, 5));
    RunFrames();
    // The landing boost raises speed and cap to the same value, so the condition holds again right
    // after landing.
    EXPECT_TRUE(streaks.activeSelf());

    // Past the landing boost, the finish sets the speed and the cap alike, and the parked vehicle keeps them.
    RunSeconds(Tuning::kBoostSeconds + 0.1f);
    EXPECT_TRUE(streaks.activeSelf());
    follower->motion.isfinish = true;
    follower->motion.finishDistanceTravelled = follower->motion.distanceTravelled + 30;
    follower->motion.speed = follower->motion.MaxSpeed = 37;
    // The remaining 30 units take less than a second at 37, so the vehicle has parked by then.
    // Speed still equals the cap, which means the finish itself has to switch the streaks off.
    RunSeconds(2);
    EXPECT_FALSE(streaks.activeSelf());
}

/// The rider's effects on the player's vehicle, with a looping flame and a one-shot flash that stay put.
struct Effects {
    // Neither effect plays on activation, so whatever a test sees was triggered by RiderEffects.
    // The struct keeps its own references to both systems for the checks.
    explicit Effects(PathFollower& follower)
    {
        RiderEffects& rider = follower.object().Add<RiderEffects>();
        rider.follower = Ref<PathFollowerBase>(&follower);
        rider.nos = nos = follower.object().AddChild("nos").Add<ParticleSystem>(
            ParticleEffect{.loop = true, .playOnActivation = false, .rate = 30});
        rider.dropspark = dropspark =
            follower.object()
                .AddChild("dropspark")
                .Add<ParticleSystem>(ParticleEffect{.seconds = 0.2f, .playOnActivation = false, .bursts = {{0, 5}}});
    }

    Ref<ParticleSystem> nos;
    Ref<ParticleSystem> dropspark;
};

TEST_F(TubeRacePathFollowerTest, ARearBumpsFlameBurnsForItsDurationAndAsLongAgainAndFourTenthsMore)
{
    steering->_movements = nullptr;
    const Effects effects(*follower);
    follower->motion.isStart = true;
    RunFrames();

    // Doubles the speed for 0.5 seconds. The flame lasts 0.5 + 0.5 + 0.4 = 1.4 seconds, so it
    // still burns at 0.7, when the factor is already back to 1, and is out by 1.7.
    follower->ApplyTempMultiplicator(2, 0.5f);
    RunFrames();
    EXPECT_TRUE(effects.nos->isEmitting());
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(follower->motion.speedMultiplicator, 1);
    EXPECT_TRUE(effects.nos->isEmitting());
    RunSeconds(1);
    EXPECT_FALSE(effects.nos->isEmitting());
}

TEST_F(TubeRacePathFollowerTest, ALandingFlashesTheBumpSparks)
{
    steering->_movements = nullptr;
    const Effects effects(*follower);
    follower->motion.isStart = true;
    RunSeconds(0.5f);
    follower->StartFly();
    RunFrames();
    EXPECT_FALSE(effects.dropspark->isPlaying());

    ASSERT_TRUE(RunUntil([&] { return follower->motion.onPath; }, 5));
    // The flash lasts only 0.2 seconds, so it is checked one frame after the landing.
    RunFrames();
    EXPECT_TRUE(effects.dropspark->isPlaying());
}

TEST_F(TubeRacePathFollowerTest, TheWingTrailsStartFourTenthsAfterTheWingsOpenAndStopWhenTheyFold)
{
    steering->_movements = nullptr;
    RiderEffects& rider = follower->object().Add<RiderEffects>();
    rider.follower = Ref<PathFollowerBase>(&*follower);
    const Ref<TrailRenderer> trails[] = {follower->object().AddChild("leftWingTrail").Add<TrailRenderer>(),
                                         follower->object().AddChild("RightWingTrail").Add<TrailRenderer>()};
    rider.leftWingTrail = trails[0];
    rider.RightWingTrail = trails[1];
    follower->motion.isStart = true;
    RunSeconds(0.5f);

    follower->StartFly();
    // The checks at 0.3 and 0.5 seconds enclose the delay of 0.4.
    RunSeconds(0.3f);
    for (const auto& trail : trails)
        EXPECT_FALSE(trail->emitting);
    RunSeconds(0.2f);
    for (const auto& trail : trails)
        EXPECT_TRUE(trail->emitting);

    ASSERT_TRUE(RunUntil([&] { return follower->motion.onPath; }, 5));
    // The effects get one frame to notice the landing.
    RunFrames();
    for (const auto& trail : trails)
        EXPECT_FALSE(trail->emitting);
}

}
}

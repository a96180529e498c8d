#include <gtest/gtest.h>

#include "modes/tube_race/flight.h"
#include "modes/tube_race/tuning.h"

namespace bonko::TubeRace {
namespace {

struct Jump {
    float peak = 0;
    float riseSeconds = 0;
    float airSeconds = 0;
    /// How deep below the floor the first frame under it lies.
    float overshoot = 0;
};

/// An ejection from a flat floor at height 0, flown straight ahead until the root is back at the floor.
Jump JumpOverAFlatFloor(int framesPerSecond)
{
    Motion motion;
    motion.ejectionForce = Tuning::kEjectionForce;
    motion.flyingSpeed = Tuning::kFlyingSpeed;
    motion.fallSpeed = Tuning::kFallSpeed;
    const float dt = 1.0f / static_cast<float>(framesPerSecond);
    Vec3 root{0.0f};
    Rise rise(motion, root, root + Vec3{2, 0.3f, 0});
    Jump jump;
    while (!rise.Step(root, kForward, dt)) {
        root = GlideDuringRise(motion, root, kForward, dt);
        jump.riseSeconds += dt;
        jump.peak = std::max(jump.peak, root.y);
    }
    jump.airSeconds = jump.riseSeconds;
    while (root.y > 0 && jump.airSeconds < 10) {
        root = Fall(motion, root, kForward, kUp, dt);
        jump.airSeconds += dt;
    }
    jump.overshoot = -root.y;
    return jump;
}

TEST(TubeRaceFlightTest, AnEjectionRisesToItsForceInAboutFourTenthsAndComesDownWithinTheProbesReach)
{
    for (int framesPerSecond : {60, 20}) {
        const Jump jump = JumpOverAFlatFloor(framesPerSecond);
        SCOPED_TRACE(framesPerSecond);
        EXPECT_NEAR(jump.peak, Tuning::kEjectionForce, 0.01f);
        EXPECT_NEAR(jump.riseSeconds, 0.4f, 0.06f);
        EXPECT_GT(jump.airSeconds, 1);
        EXPECT_LT(jump.airSeconds, 3);
        // The probe reaches 1.5 up: a frame that falls further past the surface would pass through the track.
        EXPECT_LT(jump.overshoot, kProbeUp);
    }
}

}
}

#include "modes/race/rocket_bonko_player.h"

#include "engine/core/time.h"
#include "modes/race/input_golden.h"
#include "modes/race/rocket_bonko.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {
namespace {

/// How quickly the sideways speed follows the finger, per second.
constexpr float kFollowRate = 15;

}

void RocketBonkoPlayer::OnUpdate()
{
    const float dt = Time::deltaTime();
    if (InputGolden::IsTouchStay()) {
        // A frame of no length has no speed to measure, and would poison the smoothing for good.
        if (dt > 0) {
            const float wanted = sensitive * (InputGolden::GetTouchMoveDeltaRelative().x / dt / 100);
            rightwardSpeedSmooth = Lerp(rightwardSpeedSmooth, wanted, dt * kFollowRate);
        }
        rocket->MoveRightward(rightwardSpeedSmooth);
    } else {
        rocket->MoveRightward(0);
    }
    if (InputGolden::IsTouchUp())
        rocket->MoveRightward(0);
}

}

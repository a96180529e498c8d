/*
 * Launches the vehicle whose collider enters the trigger: the collider's tag chooses between the
 * player's and the AI's switch, and the follower is looked up through its parents.
 */
#include "modes/tube_race/player_jump.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/path_follower.h"

namespace bonko::TubeRace {

void PlayerJump::OnTriggerEnter(Collider& other)
{
    const std::string& tag = other.object().tag;
    if (tag == "Player" && canPlayerJump) {
        if (const Ref<PathFollower> vehicle = other.object().GetInParent<PathFollower>())
            vehicle->StartFly();
    } else if (tag == "Ai" && canAiJump) {
        if (const Ref<AIPathFollower> vehicle = other.object().GetInParent<AIPathFollower>()) {
            // The deviation changes sides before the launch: 0.3 becomes -0.3.
            vehicle->motion.deviation = -vehicle->motion.deviation;
            vehicle->StartFlyRamp();
        }
    }
}

}

/*
 * Switches `canFly` off when a vehicle's collider enters the trigger and on again when it leaves;
 * the flag is read by `WantsEjection`.
 */
#include "modes/tube_race/no_fly_zone.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/path_follower.h"

namespace bonko::TubeRace {
namespace {

void AllowFlight(const Collider& other, bool allowed)
{
    const std::string& tag = other.object().tag;
    // The tag decides which follower type is looked up; a collider with another tag leaves this
    // empty and is ignored.
    Ref<PathFollowerBase> vehicle;
    if (tag == "Player")
        vehicle = other.object().GetInParent<PathFollower>();
    else if (tag == "Ai")
        vehicle = other.object().GetInParent<AIPathFollower>();
    if (vehicle)
        vehicle->motion.canFly = allowed;
}

}

void NoFlyManager::OnTriggerEnter(Collider& other)
{
    AllowFlight(other, false);
}

void NoFlyManager::OnTriggerExit(Collider& other)
{
    AllowFlight(other, true);
}

}

/*
 * Ends the player's run on contact with the ground: the collider, follower and steering are
 * switched off, the whole car is swapped for the broken one, and the listener is told last.
 */
#include "modes/tube_race/ground.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/player.h"

namespace bonko::TubeRace {

void Ground::OnCollisionEnter(const Collision& collision)
{
    if (!collision.collider || collision.collider->object().tag != "Player")
        return;
    Object& body = collision.collider->object();
    // Once per collider: it stops touching anything.
    collision.collider->SetEnabled(false);
    if (const Ref<PathFollower> vehicle = body.GetInParent<PathFollower>()) {
        vehicle->SetEnabled(false);
        // Both speeds live in the motion and outlast the disabled follower, so enabling it again
        // does not resume the old flight.
        vehicle->motion.flyingSpeed = 0;
        vehicle->motion.fallSpeed = 0;
        if (vehicle->solidcar)
            vehicle->solidcar->SetActive(false);
        if (vehicle->brokencar)
            vehicle->brokencar->SetActive(true);
    }
    if (const Ref<Player> steering = body.GetInParent<Player>())
        steering->SetEnabled(false);
    // Reached even when no follower or steering was found, since the tag alone decides.
    if (onWreck)
        onWreck();
}

}

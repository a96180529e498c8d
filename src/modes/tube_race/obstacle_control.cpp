/*
 * Turns a vehicle's collision into an impulse along that vehicle's forward axis. The `collided`
 * flag separates the first hit, which also changes the vehicle's speed, from later ones, which
 * leave it alone.
 */
#include "modes/tube_race/obstacle_control.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/race_feedback.h"

namespace bonko::TubeRace {
namespace {

/// The first hit hands on most of the vehicle's speed.
constexpr float kFirstHitShare = 1 / 1.25f;
constexpr float kLaterHitShare = 0.5f;

}

void ObstacleControl::OnCreate()
{
    if (!rigidbody)
        rigidbody = object().Get<Rigidbody>();
}

void ObstacleControl::OnCollisionEnter(const Collision& collision)
{
    if (!collision.collider)
        return;
    const Object& other = collision.collider->object();
    const bool isPlayer = other.tag == "Player";
    Ref<PathFollowerBase> vehicle;
    if (isPlayer)
        vehicle = other.GetInParent<PathFollower>();
    else if (other.tag == "Ai")
        vehicle = other.GetInParent<AIPathFollower>();
    if (!vehicle)
        return;
    Motion& motion = vehicle->motion;
    if (!collided) {
        collided = true;
        // Taken before the vehicle is slowed below, so the push reflects the speed at impact: 20
        // gives 16.
        currentSpeed = motion.speed * kFirstHitShare;
        if (!isPlayer || !motion.landBoost)
            motion.speed = kSpeedAfterHit;
    } else {
        // The floor keeps slow vehicles from barely nudging it: with `minForce` at 10, speed 30
        // gives 15, but speed 5 gives 10 rather than 2.5.
        currentSpeed = std::max(motion.speed * kLaterHitShare, minForce);
    }
    if (rigidbody)
        rigidbody->AddForce(vehicle->object().forward() * currentSpeed, ForceMode::Impulse);
    if (isPlayer)
        HapticManager::Instance().PlayHaptic(HapticType::MediumImpact);
}

}

/*
 * Turns a tagged collider's entry into a finish for the vehicle above it. The tag decides which
 * follower is looked up among the parents; its motion goes to the finish order, which marks it
 * finished and returns the place and lane. The lane is then handed to the player's steering or the
 * opponent's driver.
 */
#include "modes/tube_race/finish.h"

#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "modes/tube_race/ai.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/game_manager.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/player.h"

namespace bonko::TubeRace {
namespace {

/// The path distance of the slot of that place. Without one the vehicle parks where it crosses, rather than at the
/// start of the path.
float SlotDistance(const std::vector<Ref<Object>>& slots, int place, float crossing)
{
    const Ref<GameManager> manager = GameManager::Instance();
    // Places count from 1 and slots from 0. A place of 0 would wrap to a huge index and fail the
    // size test too.
    const size_t index = static_cast<size_t>(place - 1);
    if (!manager || !manager->path || index >= slots.size() || !slots[index])
        return crossing;
    return manager->path->ClosestDistance(slots[index]->position());
}

}

void Finish::OnTriggerEnter(Collider& other)
{
    const bool isPlayer = other.object().tag == "Player";
    if (!isPlayer && other.object().tag != "Ai")
        return;
    // Done before the vehicle is looked up, so a tagged collider without one is used up as well,
    // but takes no place.
    other.SetEnabled(false);
    Motion* motion = nullptr;
    if (isPlayer) {
        const Ref<PathFollower> vehicle = other.object().GetInParent<PathFollower>();
        motion = vehicle ? &vehicle->motion : nullptr;
    } else {
        const Ref<AIPathFollower> vehicle = other.object().GetInParent<AIPathFollower>();
        motion = vehicle ? &vehicle->motion : nullptr;
    }
    if (!motion)
        return;
    // `Cross` raises the count only after its arguments are worked out, hence the + 1: with two
    // across, the slot at index 2 is measured and place 3 is then given.
    const FinishOrder::Arrival arrival =
        order.Cross(*motion, SlotDistance(finishLineFinishPositions, order.playerCount + 1, motion->distanceTravelled));
    if (arrival.playsFinishParticle && finishParticle)
        finishParticle->Play();
    if (isPlayer) {
        if (const Ref<Player> steering = other.object().GetInParent<Player>()) {
            steering->steering.finishDeviation = arrival.lane;
            steering->steering.finalRank = arrival.place;
        }
        // Raised last, so a listener finds the motion and the steering already holding their
        // results.
        if (onPlayerFinished)
            onPlayerFinished(arrival.place);
    } else if (const Ref<AI> driver = other.object().GetInParent<AI>()) {
        driver->driver.finishDeviation = arrival.lane;
    }
}

}

/*
 * Breaks props on contact: a brick is knocked loose by the character and removed by a fail floor,
 * while a wall bursts at his first touch.
 */
#include "modes/lazy_jump/breakables.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/lazy_jump/audio_manager.h"
#include "modes/lazy_jump/prop_contacts.h"

namespace bonko::LazyJump {
namespace {

constexpr std::string_view kBurstEffect = "wall_destroy_particles";
constexpr float kCrumbleSeconds = 2;

}

void Brick::OnCollisionEnter(const Collision& collision)
{
    if (!collision.collider)
        return;
    const Collider& other = *collision.collider;
    if (IsPlayer(other)) {
        // The sound and the burst come with the first knock only.
        if (playFX) {
            PlaySound("Wall");
            PlayEffect(kBurstEffect, &object());
            playFX = false;
        }
        if (const Ref<Rigidbody> body = object().Get<Rigidbody>())
            body->SetKinematic(false);
    } else if (other.object().tag == kFailColliderTag) {
        // The box goes first, and the brick itself follows 2 seconds later.
        if (const Ref<BoxCollider> box = object().Get<BoxCollider>())
            bonko::Destroy(Ref<Component>(box.get()));
        bonko::Destroy(Ref<Object>(object()), kCrumbleSeconds);
    }
}

void Wall::OnTriggerEnter(Collider& other)
{
    if (broken || !IsPlayer(other))
        return;
    broken = true;
    PlaySound("Wall");
    // This cuts the wall's own effect loose from it, so it must come before the wall is destroyed.
    PlayEffect(kBurstEffect, &object());
    bonko::Destroy(Ref<Object>(object()));
}

}

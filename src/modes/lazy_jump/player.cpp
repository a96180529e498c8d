/*
 * Launches the character when the pointer lifts, and passes pushes from props on to the bodies
 * collected at the first frame; before that frame such a push moves nothing.
 */
#include "modes/lazy_jump/player.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "modes/lazy_jump/audio_manager.h"

namespace bonko::LazyJump {

Ref<Player> Player::Find()
{
    return Scenes::FindComponent<Player>(Search::IncludeInactive);
}

void Player::OnFirstFrame()
{
    rb = object().Get<Rigidbody>();
    listAllRigidbody = object().GetAllInChildren<Rigidbody>(Search::IncludeInactive);
}

void Player::OnUpdate()
{
    if (Input::KeyDown("r")) {
        Scenes::Load(Scenes::active().buildIndex);
        return;
    }
    if (Input::pointerUp() && active)
        Launch();
}

void Player::Launch()
{
    const Ref<Camera> camera = Camera::Main();
    if (!rb || !camera)
        return;
    rb->SetKinematic(false);
    // Earlier motion is dropped, so a launch in mid-flight is as strong as one from rest.
    rb->SetVelocity(Vec3(0));
    const Vec2 pointer = Input::pointerPosition();
    // Measured on the screen: pointer (300, 500) and character (300, 200) differ by (0, 300) in x
    // and y. Normalising leaves the strength to force, however far off the finger is.
    const Vec3 aim = Vec3(pointer, 0) - camera->WorldToScreenPoint(object().position());
    rb->AddForce(force * Normalized(aim), ForceMode::Impulse);
    if (JumpParticle)
        JumpParticle->Play();
    PlaySound("Jump");
}

void Player::AddForceAllRigidbody(Vec3 push, ForceMode forceMode)
{
    for (const Ref<Rigidbody>& body : listAllRigidbody)
        if (body)
            body->AddForce(push, forceMode);
}

void Player::AddForceAllRigidbodyFromZeroVelocity(Vec3 push, ForceMode forceMode)
{
    for (const Ref<Rigidbody>& body : listAllRigidbody)
        if (body) {
            // Stopped first, so that the push does not add to an earlier speed.
            body->SetVelocity(Vec3(0));
            body->AddForce(push, forceMode);
        }
}

}

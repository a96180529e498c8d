#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/contact_listener.h"
#include "game/torture/weapons/weapon.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
class ParticleSystem;
}

namespace bonko::inline Thudley::inline WeaponSystem {

/// Is thrown the way it faces, hits once, and returns to its pool a while later wherever it is.
class ThrowWeapon : public Weapon, public ContactListener {
public:
    Ref<Rigidbody> rigidbody;
    /// Switched off by the hit.
    std::vector<Ref<Collider>> listCollider;
    /// Units a second: its own speed, and what it adds to the body that it hits.
    float throwForce = 10;
    float hitForce = 10;
    /// Otherwise it bounces off and falls through everything.
    bool stickOnHit = true;
    /// In seconds.
    float lifeTimeAfterThrow = 15;
    /// Shown, with one of the sounds, for a hit that does damage. Without it there is no sound either.
    Prefab<ParticleSystem> hitVfxTemplate;
    std::vector<std::shared_ptr<AudioAsset>> listHitSfx;
    Event<> onThrown;

    bool WasThrown() const { return wasThrown; }
    void SetWasThrown(bool value) { wasThrown = value; }
    bool WasHited() const { return wasHited; }
    void SetWasHited(bool value) { wasHited = value; }

    /// Also frees it from whatever it last stuck to.
    void ResetWeapon() override;
    virtual void Throw();
    void SetActiveCollider(bool active);

protected:
    virtual void OnHit(const Collision& contact);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& contact) override;
    void PlayHitFx(Vec3 position);

    Vec3 ownScale{1};
    bool wasThrown = false;
    bool wasHited = false;
    float timeStartThrow = 0;
};

}

#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"
#include "framework/pool/pool.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
class ParticleSystem;
}

namespace bonko::inline Thudley::inline WeaponSystem {

/// Flies straight ahead and hits the first thing that it touches.
class Bullet : public Component, public ContactListener {
public:
    /// Units a second: its own speed, and what it adds to the body that it hits.
    float flySpeed = 10;
    float hitForce = 10;
    /// In seconds.
    float lifeTimeAfterFly = 5;
    /// Otherwise it flies on, harmlessly.
    bool destroyOnHit = true;
    /// The gun sets these three at each shot.
    float damage = 1;
    int coinReward = 1;
    Pool<Bullet> selfPool;

    Ref<Rigidbody> rigidbody;
    /// Either may be left out.
    Prefab<ParticleSystem> hitVfxTemplate;
    std::shared_ptr<AudioAsset> hitSfx;

    void Fly();
    /// Makes it as good as new.
    virtual void ResetAll();
    /// Back into its pool, or destroyed if it has none.
    void DestroySelf();

protected:
    void OnUpdate() override;

    bool isFlying = false;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& contact) override;
    void OnHit(const Collision& contact);
    void PlayImpactFx(Vec3 position);

    Pool<ParticleSystem> hitVfxPool;
    bool isHited = false;
    float timeStartFly = 0;
};

/// A bullet that grows longer as it flies.
class BulletLightning : public Bullet {
public:
    /// Added to its z scale each second.
    float scaleSpeed = 10;

    void ResetAll() override;

private:
    void OnUpdate() override;
};

}

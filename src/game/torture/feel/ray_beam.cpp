/*
 * While the gun fires, a length grows frame by frame up to the gun's reach, and the line is
 * rebuilt from it as a travelling spiral. Separately, the gun's tick event places a pooled impact
 * effect and plays a sound at the point it reports.
 */
#include "game/torture/feel/ray_beam.h"

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "framework/pool/pool_manager.h"
#include "game/torture/weapons/impact.h"
#include "game/torture/weapons/ray_gun_weapon.h"

namespace bonko::inline Thudley::inline WeaponSystem {
namespace {

/// Units a second.
constexpr float kShootOutSpeed = 14;
constexpr int kPoints = 28;
/// Radians for each unit along the beam, and for each second.
constexpr float kRippleDensity = 7;
constexpr float kRippleRate = 24;

}

void RayBeam::OnCreate()
{
    gun->onTick.Add(this, &RayBeam::Splash);
}

void RayBeam::Splash(Vec3 point)
{
    Impact::Show(PoolManager::GetOrCreatePool(hitVfxTemplate, hitVfxTemplate), point);
    Play(hitSfx);
}

void RayBeam::OnLateUpdate()
{
    // Letting go drops the length to 0 at once, so the next burst shoots out from the muzzle
    // again. The cap also pulls the beam in when something steps into its way.
    length = gun->IsFiring() ? std::min(length + kShootOutSpeed * Time::deltaTime(), gun->reach()) : 0;
    line->positions.clear();
    if (length <= 0)
        return;

    for (int point = 0; point < kPoints; ++point) {
        // Dividing by one less than the count puts the last point exactly at the beam's end.
        const float along = static_cast<float>(point) / (kPoints - 1);
        const float phase = along * length * kRippleDensity - Time::time() * kRippleRate;
        // Zero at both ends and widest in the middle, which pins the beam to the muzzle and to its
        // target.
        const float swing = ripple * std::sin(along * kPi);
        line->positions.emplace_back(swing * std::sin(phase), swing * std::cos(phase), along * length);
    }
    ParticleEffect& stream = gun->rayVfx->effect;
    // Time is distance over speed, so the fastest particles get the shortest life. At a reach of 7
    // and speeds of 10 to 14, they live 0.5 to 0.7 seconds.
    stream.life = {gun->reach() / stream.speed.max, gun->reach() / stream.speed.min};
}

}

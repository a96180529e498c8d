/*
 * Turns the living particles of a particle system into textured quads for the canvas.
 * Initialization finds the system on the same object, marks it as stepped by hand and switches its
 * own renderer off. From then on one of the two update hooks advances it in each frame, and the
 * mesh is built from whatever particles it holds at that time. Without a system the component
 * disables itself.
 */
#include "ui/widgets/ui_particle_system.h"

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/gui/drawing/mesh_builder.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"

namespace bonko::inline Vorlan::inline UI {

namespace {

/// How much of its width a tumbling particle shows. Its lifetime, being random, keeps neighbours out of step.
float Facing(const Particle& particle, float turnsPerSecond)
{
    // The cosine is 1 face on, 0 edge on and negative when mirrored. At one turn per second, age
    // 0.25 and lifetime 1 give 9.25 turns, which is edge on.
    return std::cos(2 * kPi * (particle.age * turnsPerSecond + particle.lifetime * 9));
}

/// `tile` counts v from the top, the interface from the bottom.
void AddSprite(MeshBuilder& mesh, Vec2 center, Vec2 half, float degreesClockwise, const Rect& tile, Color color)
{
    // At 90 degrees `top` is (1, 0) and `right` points along (0, -1), which is a quarter turn
    // clockwise.
    const Vec2 top(std::sin(degreesClockwise * kDegToRad), std::cos(degreesClockwise * kDegToRad));
    const Vec2 up = top * half.y;
    const Vec2 right = Vec2(top.y, -top.x) * half.x;
    // A tile from 0 to 0.25 below the top becomes 0.75 to 1 above the bottom.
    const Rect uv{{tile.min.x, 1 - tile.max.y}, {tile.max.x, 1 - tile.min.y}};
    mesh.AddQuad({center - right - up, uv.min, color}, {center - right + up, {uv.min.x, uv.max.y}, color},
                 {center + right + up, uv.max, color}, {center + right - up, {uv.max.x, uv.min.y}, color});
}

}

void UIParticleSystem::OnCreate()
{
    if (!Initialize())
        SetEnabled(false);
}

bool UIParticleSystem::Initialize()
{
    pSystem = object().Get<ParticleSystem>();
    if (!pSystem)
        return false;

    pSystem->steppedByHand = true;
    // Only ever lowers the effect's own limit. With four corners to a quad, the mesh stays within
    // 56000 corners.
    pSystem->effect.maxParticles = std::min(pSystem->effect.maxParticles, kMostParticles);
    sheet = Resources::Load<Texture>(pSystem->effect.sheet.texture);
    if (const Ref<ParticleRenderer> renderer = object().Get<ParticleRenderer>())
        renderer->SetEnabled(false);
    if (!material)
        material = std::make_shared<Material>(Shader::Unlit, Blend::Additive);
    return true;
}

std::shared_ptr<Texture> UIParticleSystem::mainTexture() const
{
    return material && material->texture ? material->texture : sheet;
}

void UIParticleSystem::StartParticleEmission()
{
    // Looks the system up on the object instead of using `pSystem`, so it does not depend on
    // `Initialize` having run.
    object().Require<ParticleSystem>().Play(Reach::WithChildren);
}

void UIParticleSystem::StopParticleEmission()
{
    object().Require<ParticleSystem>().StopAndClear(Reach::Alone);
}

void UIParticleSystem::PauseParticleEmission()
{
    object().Require<ParticleSystem>().Stop(Reach::Alone);
}

void UIParticleSystem::SetPsRendererMaterialAsUIPsRendererMaterial()
{
    if (const Ref<ParticleRenderer> renderer = object().Get<ParticleRenderer>())
        renderer->sharedMaterial = material;
}

void UIParticleSystem::SetPsRendererMaterialAsUIPsRendererMaterialIncludeChild()
{
    SetPsRendererMaterialAsUIPsRendererMaterial();
    // Each child's renderer gets that child's own material, not this one's, and deeper descendants
    // are not reached.
    for (const Object* child : object().children()) {
        if (const Ref<UIParticleSystem> graphic = child->Get<UIParticleSystem>())
            graphic->SetPsRendererMaterialAsUIPsRendererMaterial();
    }
}

void UIParticleSystem::OnUpdate()
{
    // The tests of `fixedTime` here and in the late update exclude each other, as stepping in both
    // would run the particles at double speed.
    if (!fixedTime && pSystem)
        pSystem->Simulate(Time::unscaledDeltaTime());
}

void UIParticleSystem::OnLateUpdate()
{
    if (fixedTime && pSystem)
        pSystem->Simulate(Time::unscaledDeltaTime());
}

void UIParticleSystem::BuildMesh(MeshBuilder& mesh)
{
    if (!pSystem || pSystem->particles().empty())
        return;
    const ParticleSystem& system = *pSystem;
    const ParticleEffect& effect = system.effect;
    mesh.UseTexture(mainTexture());
    for (const Particle& particle : system.particles()) {
        // The mesh is in this object's space, so particles simulated in world space have to be
        // brought into it first.
        const Vec2 center(effect.localSpace ? particle.position : object().InverseTransformPoint(particle.position));
        Vec2 half(system.SizeOf(particle) / 2);
        if (use3dRotation && particle.rotation != 0 && effect.flutter > 0)
            half.x *= Facing(particle, effect.flutter);
        AddSprite(mesh, center, half, particle.rotation, effect.sheet.UvOf(system.TileOf(particle)),
                  system.ColorOf(particle));
    }
}

}

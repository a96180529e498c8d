#include "engine/particles/particle_renderer.h"

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace bonko {
namespace {

/// Where a sprite's top points on the screen, and how much longer than wide it is by then.
struct Lie {
    Vec2 top{0, 1};
    float extraLength = 0;
};

Lie AlongTheWay(Vec3 velocity, float stretch, const DrawList& view)
{
    const Vec2 seen{glm::dot(velocity, view.right()), glm::dot(velocity, view.up())};
    const float speed = glm::length(seen);
    return speed > 0 ? Lie{seen / speed, speed * stretch} : Lie{};
}

Lie Turned(float degrees)
{
    return degrees == 0 ? Lie{} : Lie{{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}};
}

}

void ParticleRenderer::OnCreate()
{
    system = object().Require<ParticleSystem>();
    sheet = Resources::Require<Texture>(system->effect.sheet.texture);
}

void ParticleRenderer::Resize(size_t quads)
{
    batch.vertices.resize(std::min(batch.vertices.size(), quads * 4));
    batch.indices.resize(std::min(batch.indices.size(), quads * 6));
    while (batch.vertices.size() < quads * 4)
        batch.AddQuad({}, {}, {}, {});
}

void ParticleRenderer::Draw(DrawList& list)
{
    if (!system || system->particles().empty())
        return;
    const ParticleSystem& source = *system;
    const ParticleEffect& effect = source.effect;
    const Mat4 toWorld = effect.localSpace ? object().drawMatrix() : Mat4(1);
    const float scale = effect.localSpace ? std::abs(object().worldScale().y) : 1;
    const Vec3 nearer = list.forward() * -effect.nearer;
    const Color tint = sharedMaterial ? sharedMaterial->color : kWhite;
    BatchVertex look = sharedMaterial ? VertexOf(*sharedMaterial, kWhite) : BatchVertex();
    if (effect.additive)
        look.additive = 255;

    Resize(source.particles().size());
    BatchVertex* corner = batch.vertices.data();
    for (const Particle& particle : source.particles()) {
        const Lie lie = effect.stretch > 0
                            ? AlongTheWay(Vec3(toWorld * Vec4(particle.velocity, 0)), effect.stretch, list)
                            : Turned(particle.rotation);
        const float half = source.SizeOf(particle) * scale / 2;
        // The lifetime, being drawn at random, keeps neighbours out of step.
        const float facing =
            effect.flutter > 0 ? std::cos((particle.age * effect.flutter + particle.lifetime * 9) * 2 * kPi) : 1;
        const Vec3 up = (list.right() * lie.top.x + list.up() * lie.top.y) * (half + lie.extraLength / 2);
        const Vec3 right = (list.right() * lie.top.y - list.up() * lie.top.x) * (half * facing);
        const Vec3 center = Vec3(toWorld * Vec4(particle.position, 1)) + nearer;
        const Rect uv = effect.sheet.UvOf(source.TileOf(particle));

        look.color = ToRgba8(source.ColorOf(particle) * tint);
        const auto put = [&](Vec3 position, Vec2 place) {
            *corner = look;
            corner->position = position;
            corner++->uv = place;
        };
        put(center - right + up, uv.min);
        put(center + right + up, {uv.max.x, uv.min.y});
        put(center + right - up, uv.max);
        put(center - right - up, {uv.min.x, uv.max.y});
    }

    batch.texture = sharedMaterial && sharedMaterial->texture ? sharedMaterial->texture : sheet;
    list.Add(batch, {.order = sortingOrder, .sortPoint = object().position() + nearer, .fog = true});
}

}

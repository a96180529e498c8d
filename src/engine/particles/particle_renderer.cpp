#include "engine/particles/particle_renderer.h"

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace bonko {
namespace {

/// What all the sprites of one system share in one picture.
struct SpriteFrame {
    Mat4 toWorld;
    float scale;
    /// The camera's.
    Vec3 right;
    Vec3 up;
};

/// From a sprite's centre to the middles of its right and top edges.
struct HalfAxes {
    Vec3 right;
    Vec3 up;
};

/// How much of its width a tumbling sprite shows: a wave from -1 to 1 that is cheaper than a cosine.
float Facing(const Particle& particle, float turnsPerSecond)
{
    // The lifetime, being drawn at random, keeps neighbours out of step.
    const float turns = particle.age * turnsPerSecond + particle.lifetime * 9;
    const float ramp = std::abs(turns - float(int(turns)) - 0.5f) * 4 - 1;
    return ramp * (1.5f - 0.5f * ramp * ramp);
}

HalfAxes AxesOf(const Particle& particle, float size, const ParticleEffect& effect, const SpriteFrame& frame)
{
    Vec2 half(size * frame.scale / 2);
    Vec2 top{0, 1};
    if (effect.stretch > 0) {
        const Vec3 velocity(frame.toWorld * Vec4(particle.velocity, 0));
        const Vec2 seen{glm::dot(velocity, frame.right), glm::dot(velocity, frame.up)};
        const float speed = glm::length(seen);
        top = speed > 0 ? seen / speed : top;
        half.y += speed * effect.stretch / 2;
    } else if (particle.rotation != 0) {
        top = {std::sin(particle.rotation * kDegToRad), std::cos(particle.rotation * kDegToRad)};
    }
    if (effect.flutter > 0)
        half.x *= Facing(particle, effect.flutter);
    return {(frame.right * top.y - frame.up * top.x) * half.x, (frame.right * top.x + frame.up * top.y) * half.y};
}

void PutQuad(BatchVertex* corners, const BatchVertex& look, Vec3 center, const HalfAxes& half, const Rect& uv)
{
    const auto put = [&](int corner, Vec3 position, Vec2 place) {
        corners[corner] = look;
        corners[corner].position = position;
        corners[corner].uv = place;
    };
    put(0, center - half.right + half.up, uv.min);
    put(1, center + half.right + half.up, {uv.max.x, uv.min.y});
    put(2, center + half.right - half.up, uv.max);
    put(3, center - half.right - half.up, {uv.min.x, uv.max.y});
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
    const SpriteFrame frame{.toWorld = effect.localSpace ? object().drawMatrix() : Mat4(1),
                            .scale = effect.localSpace ? std::abs(object().worldScale().y) : 1,
                            .right = list.right(),
                            .up = list.up()};
    const Vec3 nearer = list.forward() * -effect.nearer;
    const Color tint = sharedMaterial ? sharedMaterial->color : kWhite;
    BatchVertex look = sharedMaterial ? VertexOf(*sharedMaterial, kWhite) : BatchVertex();
    if (effect.additive)
        look.additive = 255;

    Resize(source.particles().size());
    BatchVertex* corners = batch.vertices.data();
    for (const Particle& particle : source.particles()) {
        const Vec3 center = effect.localSpace ? Vec3(frame.toWorld * Vec4(particle.position, 1)) : particle.position;
        look.color = ToRgba8(source.ColorOf(particle) * tint);
        PutQuad(corners, look, center + nearer, AxesOf(particle, source.SizeOf(particle), effect, frame),
                effect.sheet.UvOf(source.TileOf(particle)));
        corners += 4;
    }

    batch.texture = sharedMaterial && sharedMaterial->texture ? sharedMaterial->texture : sheet;
    list.Add(batch, {.order = sortingOrder, .sortPoint = object().position() + nearer, .fog = true});
}

}

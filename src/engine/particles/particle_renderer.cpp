#include "engine/particles/particle_renderer.h"

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace bonko {
namespace {

/// A point's x, y and z and a spare lane, which the processor adds and multiplies at once, each lane exactly as
/// `Vec3` would.
using Lanes = float __attribute__((vector_size(16)));

Lanes LanesOf(Vec3 point)
{
    return Lanes{point.x, point.y, point.z, 0};
}

/// What all the sprites of one system share in one picture.
struct SpriteFrame {
    Mat4 toWorld;
    float scale;
    /// The camera's, as vectors and as lanes.
    Vec3 right;
    Vec3 up;
    Lanes rightLanes = LanesOf(right);
    Lanes upLanes = LanesOf(up);
};

/// From a sprite's centre to the middles of its right and top edges.
struct HalfAxes {
    Lanes right;
    Lanes up;
};

/// How much of its width a tumbling sprite shows: a wave from -1 to 1 that is cheaper than a cosine.
float Facing(const Particle& particle, float turnsPerSecond)
{
    // The lifetime, being drawn at random, keeps neighbours out of step.
    const float turns = particle.age * turnsPerSecond + particle.lifetime * 9;
    const float ramp = std::abs(turns - float(int(turns)) - 0.5f) * 4 - 1;
    return ramp * (1.5f - 0.5f * ramp * ramp);
}

/// Which way a sprite's top points across the camera's right and up, as its rotation alone turns it.
Vec2 TurnedTop(const Particle& particle)
{
    if (particle.rotation == 0)
        return {0, 1};
    return {std::sin(particle.rotation * kDegToRad), std::cos(particle.rotation * kDegToRad)};
}

/// `turned` is `TurnedTop`, which a streak leaves aside to point along its way.
HalfAxes AxesOf(const Particle& particle, Vec2 turned, float size, const ParticleEffect& effect,
                const SpriteFrame& frame)
{
    Vec2 half(size * frame.scale / 2);
    Vec2 top = turned;
    if (effect.stretch > 0) {
        const Vec3 velocity(frame.toWorld * Vec4(particle.velocity, 0));
        const Vec2 seen{glm::dot(velocity, frame.right), glm::dot(velocity, frame.up)};
        const float speed = glm::length(seen);
        top = speed > 0 ? seen / speed : Vec2{0, 1};
        half.y += speed * effect.stretch / 2;
    }
    if (effect.flutter > 0)
        half.x *= Facing(particle, effect.flutter);
    const Lanes& right = frame.rightLanes;
    const Lanes& up = frame.upLanes;
    return {(right * top.y - up * top.x) * half.x, (right * top.x + up * top.y) * half.y};
}

/// Writes only what differs from corner to corner and from frame to frame; the rest stays as `Fit` left it.
void PutQuad(BatchVertex* corners, Lanes center, const HalfAxes& half, const Rect& uv, Rgba8 color)
{
    const auto put = [&](BatchVertex& corner, Lanes position, Vec2 place) {
        corner.position = {position[0], position[1], position[2]};
        corner.uv = place;
        corner.color = color;
    };
    const Lanes left = center - half.right;
    const Lanes right = center + half.right;
    put(corners[0], left + half.up, uv.min);
    put(corners[1], right + half.up, {uv.max.x, uv.min.y});
    put(corners[2], right - half.up, uv.max);
    put(corners[3], left - half.up, {uv.min.x, uv.max.y});
}

/// Whether two corners wear the same, setting aside what `PutQuad` writes.
bool SameWear(const BatchVertex& one, const BatchVertex& other)
{
    return one.outlineColor == other.outlineColor && one.glyph == other.glyph &&
           one.outlineWidth == other.outlineWidth && one.grey == other.grey && one.additive == other.additive;
}

}

void ParticleRenderer::OnCreate()
{
    system = object().Require<ParticleSystem>();
    sheet = Resources::Require<Texture>(system->effect.sheet.texture);
}

void ParticleRenderer::Fit(size_t quads, const BatchVertex& look)
{
    if (!SameWear(look, worn)) {
        std::ranges::fill(batch.vertices, look);
        worn = look;
    }
    batch.vertices.resize(std::min(batch.vertices.size(), quads * 4));
    batch.indices.resize(std::min(batch.indices.size(), quads * 6));
    while (batch.vertices.size() < quads * 4)
        batch.AddQuad(look, look, look, look);
}

void ParticleRenderer::TabulateTiles(const SpriteSheet& sheet)
{
    if (sheet.tiles == tabulatedTiles)
        return;
    tabulatedTiles = sheet.tiles;
    tileUvs.resize(size_t(std::max(sheet.tiles.x, 0)) * size_t(std::max(sheet.tiles.y, 0)));
    for (size_t tile = 0; tile < tileUvs.size(); ++tile)
        tileUvs[tile] = sheet.UvOf(int(tile));
}

void ParticleRenderer::TurnAll(std::span<const Particle> particles, const ParticleEffect& effect)
{
    turnedTops.resize(particles.size());
    if (effect.stretch > 0)
        return;
    for (size_t index = 0; index < particles.size(); ++index)
        turnedTops[index] = TurnedTop(particles[index]);
}

Rect ParticleRenderer::UvOf(const SpriteSheet& sheet, int tile) const
{
    // A tile past the last, on a sheet that runs round, is worked out afresh.
    return size_t(tile) < tileUvs.size() ? tileUvs[size_t(tile)] : sheet.UvOf(tile);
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

    Fit(source.particles().size(), look);
    TabulateTiles(effect.sheet);
    TurnAll(source.particles(), effect);
    BatchVertex* corners = batch.vertices.data();
    const Vec2* turned = turnedTops.data();
    for (const Particle& particle : source.particles()) {
        const Vec3 center = effect.localSpace ? Vec3(frame.toWorld * Vec4(particle.position, 1)) : particle.position;
        const Rgba8 color = ToRgba8(source.ColorOf(particle) * tint);
        const HalfAxes half = AxesOf(particle, *turned++, source.SizeOf(particle), effect, frame);
        PutQuad(corners, LanesOf(center + nearer), half, UvOf(effect.sheet, source.TileOf(particle)), color);
        corners += 4;
    }

    batch.texture = sharedMaterial && sharedMaterial->texture ? sharedMaterial->texture : sheet;
    list.Add(batch, {.order = sortingOrder, .sortPoint = object().position() + nearer, .fog = true});
}

}

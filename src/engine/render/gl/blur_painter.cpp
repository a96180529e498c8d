/*
 * Lays a streaked copy of a picture over the picture's own outer parts. The ring is built once;
 * each Smear takes a fresh half-size copy and blends the ring back in, reading only the copy,
 * since a picture cannot be read while it is drawn into. The blend function must already be the
 * one for premultiplied colour.
 */
#include "engine/render/gl/blur_painter.h"

namespace bonko::gl {
namespace {

constexpr std::uint32_t kRingSides = 12;
/// In clip space. The outer edge lies beyond the screen's corners.
constexpr float kSharpRadius = 0.72f;
// Between its corners the 12-sided ring comes as near as 1.5 × cos 15° ≈ 1.449, just past the
// screen's corners at √2 ≈ 1.414.
constexpr float kOuterRadius = 1.5f;

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPlace; // z runs from 0 inside the ring to 1 outside
out vec3 vPlace;

void main()
{
    vPlace = vec3(aPlace.xy * 0.5, aPlace.z);
    gl_Position = vec4(aPlace.xy, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
uniform float uStrength;
in vec3 vPlace;
out vec4 oColor;

void main()
{
    vec2 uv = vPlace.xy + 0.5;
    vec2 stride = vPlace.xy * (vPlace.z * uStrength * 0.5);
    vec3 streak = texture(uTexture, uv - stride).rgb + texture(uTexture, uv - 2.0 * stride).rgb;
    oColor = vec4(streak * 0.5, 1.0) * min(vPlace.z * 2.5, 0.75);
}
)";

}

BlurPainter::BlurPainter(DrawStats& stats, CopyPainter& copies)
    : stats(stats), copies(copies), programs({kVertex, kFragment, {}}), ring(sizeof(Vec3), {{3, Attribute::Floats, 0}})
{
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t side = 0; side < kRingSides; ++side) {
        const Vec2 outwards(AngleAxis(360.0f * float(side) / kRingSides, kForward) * kRight);
        corners.insert(corners.end(), {Vec3(outwards * kSharpRadius, 0), Vec3(outwards * kOuterRadius, 1)});
        // The remainder closes the ring: side 11 starts at vertex 22 and joins up with vertex 0.
        const std::uint32_t here = side * 2, next = (side + 1) % kRingSides * 2;
        indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
    ring.Fill(std::as_bytes(std::span(corners)), GL_STATIC_DRAW);
    ringIndices.Fill(indices, GL_STATIC_DRAW);
}

void BlurPainter::Smear(const Target& picture, float strength)
{
    const IVec2 half = glm::max(picture.size() / 2, 1);
    if (!small || small->size() != half)
        small.emplace(Target::Kind::Flat, half);
    // Has to come before the picture is bound, because copying binds the small target and turns
    // blending off.
    copies.Copy(picture, *small);

    picture.Bind();
    programs.Use(0).Set("uStrength", strength);
    small->BindAsTexture();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    ring.Draw(ringIndices, 0, kRingSides * 6, stats);
}

}

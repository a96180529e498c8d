/*
 * Draws a batch of triangles with a shader variant chosen from what its vertices and texture need.
 * Each draw refills the same vertex and index buffers, so nothing of a batch is kept on the
 * graphics card for the next one. Colours leave the shader premultiplied, which the caller's blend
 * function has to expect. The scissor test is off afterwards, so a caller with a scissor of its
 * own must turn it on again.
 */
#include "engine/render/gl/batch_painter.h"

#include "engine/render/box.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_batch.h"

namespace bonko::gl {
namespace {

// Each bit stands for the name at the same place in kSwitches, so both lists change together.
// GLYPHS has an effect only along with TEXTURED.
enum BatchSwitch : unsigned { kTextured = 1 << 0, kGlyphs = 1 << 1, kEffects = 1 << 2 };
constexpr const char* kSwitches[] = {"TEXTURED", "GLYPHS", "EFFECTS"};

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec4 aMode;
uniform mat4 uToClip;
uniform vec4 uFadePlane;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vMode; // glyph, outline width, grey, additive
out vec4 vOutlineColor;

void main()
{
    gl_Position = uToClip * vec4(aPosition, 1.0);
    float alpha = aColor.a * clamp(1.0 - dot(vec4(aPosition, 1.0), uFadePlane), 0.0, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb, 1.0) * alpha;
    vOutlineColor = vec4(aOutlineColor.rgb, 1.0) * aOutlineColor.a * alpha;
    vMode = aMode;
}
)";

// A glyph's edge lies where the field is 0.5, which gives half cover at any sharpness. `cover.x`
// is the letter and `cover.y` the letter widened by its outline, so their difference is the rim
// alone. An additive vertex ends with alpha 0, so premultiplied blending adds its colour and keeps
// what lies behind.
constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
uniform vec2 uFieldPerUv;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vMode;
in vec4 vOutlineColor;
out vec4 oColor;

void main()
{
    oColor = vColor;
#if TEXTURED
    vec4 texel = texture(uTexture, vUv);
    oColor *= texel;
#if GLYPHS
    // From the coordinates, since the field's own slope is noisy in eight bits and vanishes along thin strokes.
    // The edge is smoothed over a little more than one pixel.
    vec4 slope = vec4(dFdx(vUv), dFdy(vUv)) * uFieldPerUv.xyxy;
    float sharpness = inversesqrt(0.7 * dot(slope, slope) + 1e-9);
    vec2 cover = clamp((texel.a - 0.5 + vec2(0.0, vMode.y)) * sharpness + 0.5, 0.0, 1.0);
    if (vMode.x > 0.5)
        oColor = vColor * cover.x + vOutlineColor * (cover.y - cover.x);
#endif
#endif
#if EFFECTS
    oColor.rgb = mix(oColor.rgb, vec3(dot(oColor.rgb, vec3(0.3, 0.59, 0.11))), vMode.z);
    oColor.a *= 1.0 - vMode.w;
#endif
}
)";

unsigned SwitchesFor(const TriangleBatch& batch)
{
    unsigned switches = batch.texture ? kTextured : 0u;
    for (const BatchVertex& vertex : batch.vertices)
        switches |= (vertex.glyph ? kGlyphs : 0u) | (vertex.grey | vertex.additive ? kEffects : 0u);
    return switches;
}

/// Limits drawing to the pixels around a rectangle of the batch's plane.
void Scissor(const Rect& clip, const Mat4& toClip, IVec2 pixels)
{
    Box covered;
    for (const Vec2 corner : {clip.min, clip.max, Vec2(clip.min.x, clip.max.y), Vec2(clip.max.x, clip.min.y)}) {
        const Vec4 projected = toClip * Vec4(corner, 0, 1);
        // The floor keeps a corner at or behind the camera from dividing by zero or changing
        // sides, and the clamp holds the result to the viewport.
        covered.Include(glm::clamp(Vec3(projected) / std::max(projected.w, 1e-6f), -1.0f, 1.0f));
    }
    const auto toPixel = [&](Vec3 point) { return IVec2(glm::round((Vec2(point) + 1.0f) * 0.5f * Vec2(pixels))); };
    // Both corners are rounded, rather than one corner and the size, so clips that share an edge
    // meet without a gap.
    const IVec2 corner = toPixel(covered.min);
    const IVec2 size = toPixel(covered.max) - corner;
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}

// The last attribute reads four bytes from `glyph` on, so the fields there must stay side by side
// in the order that `aMode` is read.
BatchPainter::BatchPainter(Uploads& uploads, DrawStats& stats)
    : uploads(uploads), stats(stats), programs({kVertex, kFragment, kSwitches}),
      buffer(sizeof(BatchVertex), {{3, Attribute::Floats, offsetof(BatchVertex, position)},
                                   {2, Attribute::Floats, offsetof(BatchVertex, uv)},
                                   {4, Attribute::UnitBytes, offsetof(BatchVertex, color)},
                                   {4, Attribute::UnitBytes, offsetof(BatchVertex, outlineColor)},
                                   {4, Attribute::UnitBytes, offsetof(BatchVertex, glyph)}})
{}

void BatchPainter::Draw(const TriangleBatch& batch, const Mat4& toClip, IVec2 pixels, Vec4 fadePlane)
{
    // A clip turned inside out has to stop here, since Scissor sorts the corners and would open a
    // real rectangle for it.
    if (batch.clip && (batch.clip->width() <= 0 || batch.clip->height() <= 0))
        return;
    Program& program = programs.Use(SwitchesFor(batch));
    program.Set("uToClip", toClip);
    program.Set("uFadePlane", fadePlane);
    if (batch.texture) {
        uploads.Bind(*batch.texture);
        // Turns a step in texture coordinates into the change of the field that it should bring: a
        // width of 256 with a spread of 4 would give 32.
        program.Set("uFieldPerUv", Vec2(batch.texture->width(), batch.texture->height()) / (2.0f * kGlyphFieldSpread));
    }
    if (batch.clip)
        Scissor(*batch.clip, toClip, pixels);

    glDisable(GL_CULL_FACE);
    buffer.Fill(std::as_bytes(std::span(batch.vertices)), GL_STREAM_DRAW);
    indices.Fill(batch.indices, GL_STREAM_DRAW);
    buffer.Draw(indices, 0, std::uint32_t(batch.indices.size()), stats);
    glDisable(GL_SCISSOR_TEST);
}

}

/*
 * Draws a mesh item in up to two passes: its surface, and its outline made of back faces. Either
 * pass turns the item and the view into switches, takes the shader variant for them, sets its
 * uniforms and then draws the item's runs of indices. Both go through Place for the bones, the
 * camera and the fog. Winding and culling stay set in OpenGL from one item to the next, so both
 * passes set them anew.
 */
#include "engine/render/gl/mesh_painter.h"

#include "engine/render/gl/mesh_shaders.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace bonko::gl {
namespace {

/// Cameras keep their height as the screen narrows, so outlines are measured against that.
constexpr float kUsualScreenHeight = 1920;

using MeshItem = DrawList::MeshItem;

Vec3 Rgb(Color color)
{
    return {color.r, color.g, color.b};
}

/// The submeshes that an item draws, out of all of its mesh's.
std::span<const Submesh> RunsOf(const MeshItem& item, std::span<const Submesh> all)
{
    // A negative submesh stands for the whole mesh.
    return item.submesh < 0 ? all : all.subspan(std::size_t(item.submesh), 1);
}

// `field` points to a flag or a count in Submesh; a count passes when it is not zero.
bool AnyRun(const MeshItem& item, auto field)
{
    return std::ranges::any_of(RunsOf(item, item.mesh->submeshes()), field);
}

// The bones of a skinned mesh shape one copy together, while each bone of a rigid mesh places a
// copy of its own: 5 bones, 5 copies.
int CopiesOf(const MeshItem& item)
{
    return item.mesh->skinned() ? 1 : int(item.bones.size());
}

unsigned PlacementSwitches(const MeshItem& item, const View& view)
{
    const bool foggy = view.atmosphere.fog && item.material->fog;
    // A single rigid copy goes without kCopies: the shader then reads bone 0 and declares three
    // rows instead of 192.
    return (item.mesh->skinned() ? kSkinned : 0u) | (CopiesOf(item) > 1 ? kCopies : 0u) | (foggy ? kFog : 0u);
}

unsigned SurfaceSwitches(const MeshItem& item, const View& view)
{
    const Material& material = *item.material;
    const bool lit = material.shader == Shader::Cel;
    const std::pair<MeshSwitch, bool> wanted[] = {
        {kLit, lit},
        {kGloss, lit && AnyRun(item, &Submesh::glossy)},
        {kSpots, lit && !view.lighting.spots.empty()},
        {kTextured, material.texture != nullptr},
        {kCutoff, material.cutoff > 0},
        {kBlended, material.blend != Blend::Opaque},
        {kLines, material.pattern.kind == Pattern::Kind::Lines},
        {kChecker, material.pattern.kind == Pattern::Kind::Checker},
        {kDots, material.pattern.kind == Pattern::Kind::Dots},
        {kEffects, material.grey > 0 || material.flash.a > 0},
        {kCoat, item.coat != nullptr},
    };
    unsigned switches = PlacementSwitches(item, view);
    for (const auto& [bit, on] : wanted)
        switches |= on ? bit : 0u;
    return switches;
}

void SetLights(Program& program, const View& view)
{
    const Lighting& lighting = view.lighting;
    const Vec3 shade = Rgb(view.atmosphere.shade);
    program.Set("uToSun", lighting.toSun);
    program.Set("uShade", shade * view.atmosphere.ambientIntensity);
    // The sun adds what the shade lacks to white: a shade of 0.6 leaves 0.4 for a white sun, and
    // at an ambient intensity of 1 the two sum to 1.
    program.Set("uSun", (1.0f - shade) * lighting.sunColor);

    // Nearer the sun than a true reflection, so that the highlight sits on a shape's shoulder.
    const Quat gloss = LookRotation(lighting.toSun - view.list.forward() * 0.55f);
    program.Set("uGlossAcross", gloss * kRight);
    program.Set("uGlossUp", gloss * kUp);

    // Three rows for each spot. They start at zero, so a spot that is not there has black light.
    std::array<Vec4, Lighting::kMaxSpots * 3> spots{};
    Vec4* row = spots.data();
    for (const Lighting::Spot& spot : lighting.spots) {
        *row++ = Vec4(spot.position, 1 / spot.range);
        *row++ = Vec4(spot.direction, spot.cosine);
        *row++ = Vec4((1.0f - shade * view.atmosphere.ambientIntensity) * spot.color, 0);
    }
    program.Set("uSpots", spots);
}

// Strength 0 gives a grey as bright as the colour's greatest channel, strength 1 the colour
// itself: (0.8, 0.4, 0.2) at 0.5 becomes (0.8, 0.6, 0.5).
Vec4 TintOf(const Material& material)
{
    const Vec3 hue = Rgb(material.color);
    const Vec3 brightness(std::max({hue.r, hue.g, hue.b}));
    return {Lerp(brightness, hue, material.tintStrength), material.color.a};
}

void SetMaterial(Program& program, const Material& material)
{
    program.Set("uTint", TintOf(material));
    program.Set("uVertexColors", material.vertexColors ? 1.0f : 0.0f);
    program.Set("uUvOffset", material.uvOffset);
    program.Set("uPatternColor", ToVec4(material.pattern.color * material.color.WithAlpha(1)));
    program.Set("uPattern", Vec3(material.pattern.width, material.pattern.stagger));
    program.Set("uFlash", ToVec4(material.flash));
    // An additive material writes an alpha of 0, and so hides nothing of what is behind it.
    program.Set("uEffects", Vec3(material.cutoff, material.grey, material.blend == Blend::Additive ? 0 : 1));
}

/// The second coat's texture goes to the second unit, leaving the first coat's where it is.
void SetCoat(Program& program, const Material& coat, const Material& under, Uploads& uploads)
{
    program.Set("uCoatTint", TintOf(coat));
    program.Set("uCoatVertexColors", coat.vertexColors ? 1.0f : 0.0f);
    // The shader's coordinates already hold the first coat's offset, so just the difference is
    // sent: 0.25 below and 0.75 here give 0.5.
    program.Set("uCoat", Vec3(coat.uvOffset - under.uvOffset, coat.cutoff));
    program.Set("uCoatTexture", 1);
    glActiveTexture(GL_TEXTURE1);
    uploads.Bind(*coat.texture);
    // DrawSurface binds its texture without choosing a unit, so the first must be active again.
    glActiveTexture(GL_TEXTURE0);
}

}

// Keeps references to both arguments, which must outlive the painter.
MeshPainter::MeshPainter(Uploads& uploads, DrawStats& stats)
    : uploads(uploads), stats(stats), surfaces(SurfaceShader()), outlines(OutlineShader())
{}

bool MeshPainter::HasOutline(const MeshItem& item)
{
    return item.material->outline > 0 && AnyRun(item, &Submesh::outlinedCount);
}

void MeshPainter::Place(Program& program, const MeshItem& item, const View& view)
{
    boneRows.clear();
    for (const Mat4& bone : item.bones) {
        // glm stores columns, so transposing makes the rows addressable. The fourth row of a
        // placement is always 0, 0, 0, 1 and is left out.
        const Mat4 rows = glm::transpose(bone);
        boneRows.insert(boneRows.end(), {rows[0], rows[1], rows[2]});
    }
    program.Set("uBones", boneRows);
    program.Set("uViewProjection", view.toClip);
    program.Set("uFogPlane", view.fogPlane());
    // Light fades into the distance rather than taking on its colour.
    const Color fog = view.atmosphere.fogColor.value_or(view.atmosphere.sky.horizon);
    program.Set("uFogColor", item.material->blend == Blend::Additive ? Vec3(0) : Rgb(fog));
    // A mirroring bone turns the triangles' winding round. The first bone decides for the whole
    // item, so there must be at least one, and copies drawn together must agree on mirroring.
    glFrontFace(glm::determinant(glm::mat3(item.bones.front())) < 0 ? GL_CCW : GL_CW);
}

// `count` chooses between all of a run's triangles and the outlined ones. Both start at the run's
// first index, so the outlined ones must lead the run. The runs come from ShownOf, as they must
// match its indices.
void MeshPainter::DrawRuns(const MeshItem& item, std::uint32_t Submesh::*count)
{
    const Uploads::Shown& shown = uploads.ShownOf(*item.mesh, item.hiddenBones);
    for (const Submesh& run : RunsOf(item, shown.submeshes))
        shown.vertices->Draw(shown.indices, run.first, run.*count, stats, CopiesOf(item));
}

void MeshPainter::DrawSurface(const MeshItem& item, const View& view)
{
    const Material& material = *item.material;
    if (material.shader == Shader::Outline)
        return;
    Program& program = surfaces.Use(SurfaceSwitches(item, view));
    Place(program, item, view);
    SetLights(program, view);
    SetMaterial(program, material);
    if (material.texture)
        uploads.Bind(*material.texture);
    if (item.coat)
        SetCoat(program, *item.coat, material, uploads);

    Switch(GL_CULL_FACE, !material.doubleSided);
    glCullFace(GL_BACK);
    DrawRuns(item, &Submesh::count);
}

void MeshPainter::DrawOutline(const MeshItem& item, const View& view)
{
    if (!HasOutline(item))
        return;
    const Material& material = *item.material;
    Program& program = outlines.Use(PlacementSwitches(item, view));
    Place(program, item, view);

    // The width is in pixels of the usual screen: 6 becomes 6 / 1920 = 0.003125 of the height of
    // any screen.
    const float screenHeights = view.atmosphere.outlineWidth / kUsualScreenHeight;
    program.Set("uEye", view.orthographic() ? Vec4(-view.list.forward(), 0) : Vec4(view.list.eye(), 1));
    // The world height that fills the screen where clip w is 1. With a vertical view angle of 60
    // degrees the projection holds 1.732, which gives 1.155.
    const float heightAtUnitDistance = 2 / view.projection[1][1];
    program.Set("uLine", Vec3(material.outline * screenHeights * heightAtUnitDistance, view.atmosphere.outlineDistance,
                              heightAtUnitDistance / float(view.pixels.y)));
    // An opaque material's outline ignores both alphas; otherwise they multiply, 0.5 and 0.8 to
    // 0.4.
    const float opacity = material.blend == Blend::Opaque ? 1 : material.color.a * material.outlineColor.a;
    program.Set("uInk", ToVec4(material.outlineColor.WithAlpha(opacity)));

    // DrawSurface turns culling off for double-sided materials, but an outline needs it, or its
    // front faces would cover the shape.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    DrawRuns(item, &Submesh::outlinedCount);
}

}

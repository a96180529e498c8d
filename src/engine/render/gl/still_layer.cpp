#include "engine/render/gl/still_layer.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

#include <glm/ext/matrix_transform.hpp>

namespace bonko::gl {
namespace {

constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
// A sampler is of low precision unless it says otherwise, which would round the depth by thousands of its steps.
uniform highp sampler2D uDepth;
uniform vec2 uFrom;
out vec4 oColor;

void main()
{
    ivec2 at = ivec2(gl_FragCoord.xy + uFrom);
    oColor = texelFetch(uTexture, at, 0);
    gl_FragDepth = texelFetch(uDepth, at, 0).r;
}
)";

std::uint32_t VersionOf(const Material* material)
{
    return material && material->texture ? material->texture->version() : 0;
}

/// Laying the picture in is a pass over the screen, which costs the rasteriser's threads about as much as drawing this
/// many triangles of scenery (measured in the playground and in green light, red light); fewer are drawn each time.
constexpr int kFewestTrianglesWorthKeeping = 6000;

int TrianglesOf(std::span<const DrawList::MeshItem> items)
{
    int triangles = 0;
    for (const DrawList::MeshItem& item : items) {
        const std::vector<Submesh>& all = item.mesh->submeshes();
        const int copies = item.mesh->skinned() ? 1 : int(item.bones.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            if (item.submesh < 0 || int(i) == item.submesh)
                triangles += int(all[i].count + all[i].outlinedCount) / 3 * copies;
    }
    return triangles;
}

/// A picture that has not been laid in for this long, as after its scene has gone, is let go with its memory.
constexpr int kFramesBeforeLettingGo = 120;

/// The picture's margin on each side: as far as a shake can move the screen's picture, and a pixel for rounding.
IVec2 MarginFor(IVec2 pixels)
{
    return IVec2(int(std::ceil(Camera::kLargestShake * float(pixels.y))) + 1);
}

}

StillLayer::StillLayer() : programs({Cover::kVertexShader, kFragment, {}}) {}

bool StillLayer::Holds(std::span<const DrawList::MeshItem> still, const View& view, const DrawSolids& draw)
{
    Scene seen = SceneOf(still, view);
    const bool steady = seen == lastSeen;
    if (!kept || *kept != seen) {
        if (!steady || TrianglesOf(still) < kFewestTrianglesWorthKeeping) {
            lastSeen = std::move(seen);
            LetGoIfUnused();
            return false;
        }
        Keep(still, view, draw);
        kept = seen;
    }
    lastSeen = std::move(seen);
    framesUnused = 0;
    return true;
}

void StillLayer::LetGoIfUnused()
{
    if (++framesUnused < kFramesBeforeLettingGo)
        return;
    kept.reset();
    picture.reset();
}

// A blit would copy the same, but the software rasteriser does it on the calling thread once all drawing into the
// world has finished, and so waits for the last frame; a draw joins the rest.
void StillLayer::LayIn(const View& view, DrawStats& stats)
{
    Program& program = programs.Use(0);
    program.Set("uFrom", Vec2(MarginFor(view.pixels) - view.list.camera().shakePixels()));
    program.Set("uDepth", 1);
    glActiveTexture(GL_TEXTURE1);
    picture->BindDepthAsTexture();
    glActiveTexture(GL_TEXTURE0);
    picture->BindAsTexture();
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    cover.Draw(&stats);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

StillLayer::Scene StillLayer::SceneOf(std::span<const DrawList::MeshItem> still, const View& view)
{
    Scene scene{.cameraToWorld = view.list.cameraToWorldMatrix(),
                .projection = view.list.camera().steadyProjection(),
                .pixels = view.pixels,
                .atmosphere = view.atmosphere,
                .lighting = view.lighting};
    for (const DrawList::MeshItem& item : still)
        scene.items.push_back({.mesh = item.mesh,
                               .meshVersion = item.mesh->version(),
                               .textureVersions = {VersionOf(item.material), VersionOf(item.coat)},
                               .submesh = item.submesh,
                               .material = *item.material,
                               .coat = item.coat ? std::optional(*item.coat) : std::nullopt,
                               .bones = {item.bones.begin(), item.bones.end()},
                               .hiddenBones = item.hiddenBones});
    return scene;
}

void StillLayer::Keep(std::span<const DrawList::MeshItem> still, const View& view, const DrawSolids& draw)
{
    const IVec2 size = view.pixels + 2 * MarginFor(view.pixels);
    if (!picture || picture->size() != size)
        picture.emplace(Target::Kind::Kept, size);
    picture->Bind();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The screen's view, shrunk into the middle of the wider picture: the same pixels, with the margin around them.
    // Outlines keep their widths, which the view's projection and pixels give.
    View wide = view;
    const Vec2 share = Vec2(view.pixels) / Vec2(size);
    wide.toClip = glm::scale(Mat4(1), Vec3(share, 1)) * view.list.camera().steadyProjection() *
                  glm::inverse(view.list.cameraToWorldMatrix());
    draw(still, wide);
}

}

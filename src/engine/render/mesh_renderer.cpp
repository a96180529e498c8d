#include "engine/render/mesh_renderer.h"

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace bonko {
namespace {

/// How much smaller than its threshold a model must be before its small cut is drawn: between the two it keeps the
/// cut it has, so that a model standing at the threshold does not flicker, and none shows the small cut above it.
constexpr float kSmallCutBelowShare = 1 / 1.15f;

/// What the mesh shader can lay over a first coat in the same pass: a texture cut out by its alpha, lit alike, with
/// no outline but the first coat's. Drawn apart, the second coat would cost the rasteriser every triangle again.
bool CoatsInOnePass(const Material& base, const Material& coat)
{
    const bool plainBase = base.shader == Shader::Cel && base.blend == Blend::Opaque && base.cutoff == 0;
    const bool cutOut = coat.shader == Shader::Cel && coat.blend == Blend::Opaque && coat.texture && coat.cutoff > 0 &&
                        coat.pattern.kind == Pattern::Kind::None && coat.grey == 0 && coat.flash.a == 0;
    const bool sameOutline =
        coat.outline == 0 || (coat.outline == base.outline && coat.outlineColor == base.outlineColor);
    return plainBase && cutOut && sameOutline && coat.fog == base.fog && coat.doubleSided == base.doubleSided;
}

}

Material& MeshRenderer::material(int index)
{
    return *OwnMaterial(index);
}

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial(int index)
{
    std::shared_ptr<Material>& material = sharedMaterials.at(std::size_t(index));
    ownMaterials.resize(sharedMaterials.size());
    if (!material || ownMaterials[index].lock() != material) {
        material = std::make_shared<Material>(material ? *material : Material());
        ownMaterials[index] = material;
    }
    return material;
}

Box MeshRenderer::bounds()
{
    Box box;
    boneMatrices.clear();
    hiddenBones = 0;
    if (!mesh)
        return box;
    const std::vector<Box>& boneBoxes = mesh->boneBounds();
    for (std::size_t i = 0; i < boneBoxes.size(); ++i) {
        const Bone bone = i < bones.size() ? bones[i] : Bone{object()};
        // A hidden bone keeps its place, since a shape that bends into it may still show.
        boneMatrices.push_back(bone.object ? bone.object->drawMatrix() * bone.fromMesh : object().drawMatrix());
        if (bone.object && (bone.object->activeInHierarchy() || !object().activeInHierarchy()))
            box.Include(boneBoxes[i], boneMatrices.back());
        else
            hiddenBones |= std::uint64_t{1} << i;
    }
    return box;
}

void MeshRenderer::Draw(DrawList& list)
{
    const Box box = bounds();
    if (box.empty() || !list.Sees(box.center(), box.size() / 2.0f, still))
        return;
    const bool highlighted = std::ranges::any_of(sharedMaterials, [](const std::shared_ptr<Material>& material) {
        return material && material->shader == Shader::Outline;
    });
    const Mesh& shown = MeshFor(list, box.center());
    const std::vector<Submesh>& submeshes = shown.submeshes();
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) {
        const bool extra = i >= submeshes.size();
        const Material* material = sharedMaterials[i].get();
        if (!material || !material->visible() || (!extra && submeshes[i].count == 0))
            continue;
        const int coats = extra ? -1 : submeshes[i].coats;
        if (coats >= 0 && CoatOnePassOver(std::size_t(coats)) == material)
            continue;
        list.Add({&shown, extra ? -1 : int(i), material, boneMatrices, box.center(), box.size() / 2.0f, hiddenBones,
                  highlighted, extra ? nullptr : CoatOnePassOver(i), still});
    }
}

const Mesh& MeshRenderer::MeshFor(const DrawList& list, Vec3 center)
{
    if (!smallMesh)
        return *mesh;
    const float threshold = smallBelowPixels * (drawingSmall ? 1 : kSmallCutBelowShare);
    drawingSmall = list.ShownPixels(center, RestRadius()) < threshold;
    return drawingSmall ? *smallMesh : *mesh;
}

float MeshRenderer::RestRadius() const
{
    Box rest;
    for (const Box& bone : mesh->boneBounds())
        rest.Include(bone, Mat4(1));
    // The mean of the three scales: a squash that keeps the volume, such as a gun's kick, leaves it as it is.
    const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(object().drawMatrix()))));
    return glm::length(rest.size()) / 2 * scale;
}

const Material* MeshRenderer::CoatOnePassOver(std::size_t base) const
{
    const std::vector<Submesh>& submeshes = mesh->submeshes();
    const Material* first = base < sharedMaterials.size() ? sharedMaterials[base].get() : nullptr;
    if (!first || !first->visible())
        return nullptr;
    // Only the first coat that shows over it: a later one laid on in the pass would end beneath those drawn apart.
    for (std::size_t i = 0; i < std::min(submeshes.size(), sharedMaterials.size()); ++i) {
        const Material* coat = sharedMaterials[i].get();
        if (submeshes[i].coats == int(base) && coat && coat->visible())
            return CoatsInOnePass(*first, *coat) ? coat : nullptr;
    }
    return nullptr;
}

}

#include "engine/render/mesh_renderer.h"

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace bonko {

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
    if (box.empty() || !list.Sees(box.center(), box.size() / 2.0f))
        return;
    const bool highlighted = std::ranges::any_of(sharedMaterials, [](const std::shared_ptr<Material>& material) {
        return material && material->shader == Shader::Outline;
    });
    const std::vector<Submesh>& submeshes = mesh->submeshes();
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) {
        const bool extra = i >= submeshes.size();
        if (sharedMaterials[i] && sharedMaterials[i]->visible() && (extra || submeshes[i].count > 0))
            list.Add({mesh.get(), extra ? -1 : int(i), sharedMaterials[i].get(), boneMatrices, box.center(),
                      box.size() / 2.0f, hiddenBones, highlighted});
    }
}

}

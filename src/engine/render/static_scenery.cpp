/*
 * Merges many models and pieces of geometry into a few meshes that stay still. Every way of adding
 * ends in the Add that takes a geometry and a material, which picks a chunk by place and a slot in
 * it by material. Build then makes one renderer for each chunk, so whatever it should show must be
 * added before.
 */
#include "engine/render/static_scenery.h"

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_file/reader.h"

namespace bonko {
namespace {

// A part is hidden if it or any part above it is; a negative index ends the climb.
bool IsHidden(const Model& model, int part)
{
    return part >= 0 && (model.parts[part].hidden || IsHidden(model, model.parts[part].parent));
}

std::uint64_t HiddenBones(const Model& model)
{
    // Bit n stands for bone n, which leaves room for 64 bones.
    std::uint64_t hidden = 0;
    for (std::size_t bone = 0; bone < model.bones.size(); ++bone)
        hidden |= std::uint64_t{IsHidden(model, model.bones[bone])} << bone;
    return hidden;
}

/// Some triangles of a mesh, with only the vertices that they use and no bones.
Geometry Extract(const Geometry& whole, std::span<const std::uint32_t> indices)
{
    constexpr auto kUnused = ~std::uint32_t{0};
    std::vector<std::uint32_t> renumbered(whole.vertices.size(), kUnused);
    Geometry piece;
    for (const std::uint32_t index : indices) {
        // The first use of a vertex copies it and notes its new number: indices 7, 9, 7 become 0,
        // 1, 0.
        if (renumbered[index] == kUnused) {
            renumbered[index] = std::uint32_t(piece.vertices.size());
            MeshVertex& vertex = piece.vertices.emplace_back(whole.vertices[index]);
            vertex.bone = vertex.blendBone = vertex.blend = 0;
        }
        piece.indices.push_back(renumbered[index]);
    }
    return piece;
}

}

void StaticScenery::Add(std::string_view path, const ModelPlacement& placement)
{
    Add(*Model::Get(path, placement.recolor), placement.matrix());
}

void StaticScenery::Add(const Model& model, const Mat4& matrix)
{
    const MeshSelection shown = model.mesh->Without(HiddenBones(model));
    for (std::size_t i = 0; i < model.materials.size(); ++i) {
        const Submesh& run = shown.submeshes[i];
        Geometry piece = Extract(model.mesh->geometry(), std::span(shown.indices).subspan(run.first, run.count));
        // Must come before the piece is added, because its chunk is chosen by where it ends up.
        piece.Transform(matrix);
        Add(piece, *model.materials[i]);
    }
}

void StaticScenery::AddParts(const Json& parts, const Recolor& recolor)
{
    // One at a time, so that each goes to its own chunk.
    for (const Json& part : parts.Items())
        Add(ModelFile::ReadPart(part, recolor), Mat4(1));
}

void StaticScenery::Add(const Geometry& geometry, const Material& material)
{
    if (geometry.indices.empty())
        return;
    // Equal materials share one index, and that index is the slot in every chunk.
    const auto index = std::size_t(std::ranges::find(materials, material) - materials.begin());
    if (index == materials.size())
        materials.push_back(material);
    // The whole piece goes to the cell nearest its centre and is never cut: with a `chunkSize` of
    // 20, a centre at x 34 gives 1.7 and so cell 2.
    const Vec3 cell = geometry.bounds().center() / chunkSize;
    Chunk& chunk = chunks[{RoundToInt(cell.x), RoundToInt(cell.z)}];
    // Catches up with materials that joined since this chunk was last used; slots for materials it
    // doesn't use stay empty.
    chunk.resize(materials.size());
    chunk[index].Append(geometry);
}

Object& StaticScenery::Build(Object& parent, std::string name) const
{
    std::vector<std::shared_ptr<Material>> shared;
    for (const Material& material : materials)
        shared.push_back(std::make_shared<Material>(material));

    Object& root = parent.AddChild(std::move(name));
    for (const auto& [cell, chunk] : chunks) {
        auto& renderer = root.AddChild(fmt::format("chunk {},{}", cell.first, cell.second)).Add<MeshRenderer>();
        renderer.mesh = std::make_shared<Mesh>(chunk);
        // A chunk may have fewer slots than there are materials by now, so it takes only the first
        // ones, which match its slots by index.
        renderer.sharedMaterials.assign(shared.begin(), shared.begin() + std::ssize(chunk));
        renderer.still = true;
    }
    return root;
}

}

#include "engine/render/gl/poses.h"

#include "engine/render/gl/mesh_shaders.h"
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace bonko::gl {
namespace {

using Placement = Poses::Placement;

/// Poses a vertex in place: as its bones hold it, in the world, with the widths carried over so that its placement is
/// left nothing to scale. The rest of it is as modelled already.
void PoseVertex(const MeshVertex& modelled, const Placement& placement, MeshVertex& posed)
{
    posed.position = Vec3(placement.toWorld * Vec4(modelled.position, 1));
    posed.normal = placement.turn * modelled.normal;
    // Only the outline's way out turns: its length sets the line's width, which no bone changes.
    const Vec3 outwards = placement.turn * modelled.outline;
    const float outwardsSquared = glm::dot(outwards, outwards);
    posed.outline = outwardsSquared > 0
                        ? outwards * std::sqrt(glm::dot(modelled.outline, modelled.outline) / outwardsSquared)
                        : Vec3(0);
    posed.thickness = modelled.thickness * placement.scale;
    posed.flatness = placement.turn * modelled.flatness * placement.inverseSquaredScale;
    posed.outlineLift = modelled.outlineLift * placement.scale;
}

void PoseVertex(const MeshVertex& modelled, std::span<const Placement> bones, MeshVertex& posed)
{
    if (modelled.blend == 0)
        return PoseVertex(modelled, bones[modelled.bone], posed);
    const float share = float(modelled.blend) / 255;
    PoseVertex(modelled,
               Placement(bones[modelled.bone].toWorld * (1 - share) + bones[modelled.blendBone].toWorld * share),
               posed);
}

}

Poses::Placement::Placement(const Mat4& toWorld)
    : toWorld(toWorld), turn(toWorld), scale(glm::length(turn[0]) + 1e-6f), inverseSquaredScale(1 / (scale * scale))
{}

Poses::Pose::Pose() : buffer(MeshVertexBuffer()) {}

const VertexBuffer& Poses::Of(const DrawList::MeshItem& item)
{
    const Mesh& mesh = *item.mesh;
    Pose& pose = poses[item.bones.data()];
    pose.drawn = true;
    const std::vector<MeshVertex>& modelled = mesh.geometry().vertices;
    const bool sameMesh = pose.mesh.lock() == mesh.gpu.token() && pose.version == mesh.version() &&
                          pose.bones.size() == item.bones.size() && pose.vertices.size() == modelled.size();
    moved.resize(item.bones.size());
    for (std::size_t i = 0; i < item.bones.size(); ++i)
        moved[i] = !sameMesh || pose.bones[i] != item.bones[i];
    if (std::ranges::none_of(moved, std::identity()))
        return pose.buffer;

    placements.clear();
    for (const Mat4& bone : item.bones)
        placements.emplace_back(bone);
    // Most of a room's bones stand still while one door swings, so only what follows a bone that moved is posed again.
    if (!sameMesh) {
        pose.vertices = modelled;
        for (MeshVertex& vertex : pose.vertices)
            vertex.bone = vertex.blendBone = vertex.blend = 0;
    }
    std::size_t first = modelled.size(), end = 0;
    for (std::size_t i = 0; i < modelled.size(); ++i) {
        const MeshVertex& vertex = modelled[i];
        if (moved[vertex.bone] || (vertex.blend > 0 && moved[vertex.blendBone])) {
            PoseVertex(vertex, placements, pose.vertices[i]);
            first = std::min(first, i);
            end = i + 1;
        }
    }
    const std::span<const MeshVertex> vertices(pose.vertices);
    if (sameMesh && end > first)
        pose.buffer.Update(first * sizeof(MeshVertex), std::as_bytes(vertices.subspan(first, end - first)));
    else if (!sameMesh)
        pose.buffer.Fill(std::as_bytes(vertices), GL_DYNAMIC_DRAW);
    pose.mesh = mesh.gpu.token();
    pose.version = mesh.version();
    pose.bones.assign(item.bones.begin(), item.bones.end());
    return pose.buffer;
}

void Poses::Sweep()
{
    std::erase_if(poses, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& [bones, pose] : poses)
        pose.drawn = false;
}

}

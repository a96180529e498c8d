#include "engine/render/gl/poses.h"

#include "engine/render/gl/mesh_shaders.h"
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bonko::gl {
namespace {

using Placement = Poses::Placement;

/// A mesh with more than this share of its vertices on bones that moved since the last frame is left to the rasteriser
/// to skin: posing and uploading a vertex costs about what the rasteriser's skinning of it does in three passes.
constexpr float kMostMovingShare = 0.5f;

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

const VertexBuffer* Poses::Of(const DrawList::MeshItem& item)
{
    Pose& pose = poses[item.bones.data()];
    if (!std::exchange(pose.drawn, true))
        pose.posedThisFrame = ShouldPose(pose, item);
    return pose.posedThisFrame ? &Posed(pose, item) : nullptr;
}

bool Poses::ShouldPose(Pose& pose, const DrawList::MeshItem& item)
{
    const Mesh& mesh = *item.mesh;
    if (pose.mesh.lock() != mesh.gpu.token() || pose.version != mesh.version() ||
        pose.following.size() != item.bones.size())
        Start(pose, mesh, item.bones.size());
    std::size_t moving = 0;
    for (std::size_t i = 0; i < pose.seen.size(); ++i)
        moving += pose.seen[i] != item.bones[i] ? pose.following[i] : 0;
    pose.seen.assign(item.bones.begin(), item.bones.end());
    return float(moving) <= float(pose.vertices.size()) * kMostMovingShare;
}

const VertexBuffer& Poses::Posed(Pose& pose, const DrawList::MeshItem& item)
{
    const bool posed = pose.bones.size() == item.bones.size();
    moved.resize(item.bones.size());
    for (std::size_t i = 0; i < item.bones.size(); ++i)
        moved[i] = !posed || pose.bones[i] != item.bones[i];
    if (std::ranges::none_of(moved, std::identity()))
        return pose.buffer;

    placements.clear();
    for (const Mat4& bone : item.bones)
        placements.emplace_back(bone);
    const std::vector<MeshVertex>& modelled = item.mesh->geometry().vertices;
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
    if (!posed)
        pose.buffer.Fill(std::as_bytes(vertices), GL_DYNAMIC_DRAW);
    else if (end > first)
        pose.buffer.Update(first * sizeof(MeshVertex), std::as_bytes(vertices.subspan(first, end - first)));
    pose.bones.assign(item.bones.begin(), item.bones.end());
    return pose.buffer;
}

void Poses::Start(Pose& pose, const Mesh& mesh, std::size_t bones)
{
    pose.mesh = mesh.gpu.token();
    pose.version = mesh.version();
    pose.vertices = mesh.geometry().vertices;
    pose.following.assign(bones, 0);
    for (MeshVertex& vertex : pose.vertices) {
        ++pose.following[vertex.bone];
        if (vertex.blend > 0 && vertex.blendBone != vertex.bone)
            ++pose.following[vertex.blendBone];
        vertex.bone = vertex.blendBone = vertex.blend = 0;
    }
    pose.bones.clear();
    pose.seen.clear();
}

void Poses::Sweep()
{
    std::erase_if(poses, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& [bones, pose] : poses)
        pose.drawn = false;
}

}

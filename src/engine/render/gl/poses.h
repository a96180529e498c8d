#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/gl/gl.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace bonko::gl {

/// Skinned meshes posed in the world on the main thread, once a frame for all the passes that draw them. The software
/// rasteriser would otherwise blend each vertex's two bones again in every pass, reading them one vertex at a time,
/// which cost a busy frame about a tenth of its drawing. Posed vertices keep the shaders' rules: drawn as a rigid mesh
/// that follows no bone, they land, shade and take their outline exactly as the skinned mesh would.
class Poses {
public:
    /// A bone's matrix, with what every vertex that follows it alone needs of it.
    struct Placement {
        explicit Placement(const Mat4& toWorld);

        Mat4 toWorld;
        glm::mat3 turn;
        /// A rigid placement reads the outline's widths and the flatness against the length of its first axis.
        float scale;
        float inverseSquaredScale;
    };

    /// The vertices of an item's skinned mesh as its bones hold them. Posed again only when a bone has moved.
    const VertexBuffer& Of(const DrawList::MeshItem& item);
    /// Forgets the poses of what was not drawn since the last sweep.
    void Sweep();

private:
    struct Pose {
        Pose();

        std::weak_ptr<const void> mesh;
        std::uint32_t version = 0;
        std::vector<Mat4> bones;
        std::vector<MeshVertex> vertices;
        VertexBuffer buffer;
        bool drawn = true;
    };

    /// By the bones that a renderer hands over, which stay in place from frame to frame.
    std::unordered_map<const Mat4*, Pose> poses;
    std::vector<bool> moved;
    std::vector<Placement> placements;
};

}

#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/gl/gl.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace bonko::gl {

/// Skinned meshes that mostly stand still, posed in the world on the main thread and kept from frame to frame. The
/// software rasteriser would otherwise blend each vertex's two bones again in every pass that draws it, reading them
/// one vertex at a time: for a room whose one lid swings that is most of the cost of its vertices. A mesh that moves
/// all over, such as a walking doll, costs as much to pose anew as to skin, and is left to the rasteriser. Posed
/// vertices keep the shaders' rules: drawn as a rigid mesh that follows no bone, they land, shade and take their
/// outline as the skinned mesh would.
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

    /// The vertices of an item's skinned mesh as its bones hold them, posed again where a bone has moved; none when
    /// too much of it has moved since it was last posed, for the rasteriser to skin.
    const VertexBuffer* Of(const DrawList::MeshItem& item);
    /// Forgets the poses of what was not drawn since the last sweep.
    void Sweep();

private:
    struct Pose {
        Pose();

        std::weak_ptr<const void> mesh;
        std::uint32_t version = 0;
        /// As last posed; none before the first time.
        std::vector<Mat4> bones;
        /// As last drawn, to tell how much is moving.
        std::vector<Mat4> seen;
        std::vector<MeshVertex> vertices;
        /// How many vertices follow each bone, first or second.
        std::vector<std::size_t> following;
        VertexBuffer buffer;
        bool drawn = false;
        bool posedThisFrame = false;
    };

    /// Whether to pose the item rather than let the rasteriser skin it this frame.
    static bool ShouldPose(Pose& pose, const DrawList::MeshItem& item);
    /// Takes up a mesh that is new to a pose, or changed.
    static void Start(Pose& pose, const Mesh& mesh, std::size_t bones);
    /// Poses anew what follows the bones that have moved since it was last posed.
    const VertexBuffer& Posed(Pose& pose, const DrawList::MeshItem& item);

    /// By the bones that a renderer hands over, which stay in place from frame to frame.
    std::unordered_map<const Mat4*, Pose> poses;
    std::vector<bool> moved;
    std::vector<Placement> placements;
};

}

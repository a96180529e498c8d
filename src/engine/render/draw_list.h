#pragma once

#include "base/math.h"

#include <span>
#include <vector>

namespace bonko {

class Camera;
class Mesh;
struct Material;
struct TriangleBatch;

/// Where a batch stands in the world and when it is drawn.
struct WorldPlacement {
    Mat4 toWorld{1};
    /// Blended things are drawn by rising order, then from far to near, then as they were added.
    int order = 0;
    /// The point, in the batch's own space, whose distance counts.
    Vec3 sortPoint{0, 0, 0};
    /// False draws it over solid things that are nearer.
    bool depthTest = true;
    bool fog = false;
};

/// What one camera sees in one frame. Everything added is borrowed, and must stay as it is until the frame is drawn.
class DrawList {
public:
    /// One stretch of a mesh in one material.
    struct MeshItem {
        const Mesh* mesh = nullptr;
        /// -1 for the whole mesh.
        int submesh = -1;
        const Material* material = nullptr;
        /// Mesh space to world, one for each bone; for a rigid mesh, one for each copy to draw.
        std::span<const Mat4> bones;
        /// The middle of the box around it in the world, and half the box's size.
        Vec3 center{0, 0, 0};
        Vec3 extent{0, 0, 0};
        /// One bit for each bone whose triangles are left out.
        std::uint64_t hiddenBones = 0;
        /// One of its renderer's materials is a highlight.
        bool highlighted = false;
        /// A second coat of its triangles, drawn in the same pass: one that only cuts a texture out over it.
        const Material* coat = nullptr;
        /// Its renderer stands still, so that its picture may be kept from one frame to the next.
        bool still = false;
    };
    struct BatchItem {
        const TriangleBatch* batch = nullptr;
        WorldPlacement placement;
    };

    explicit DrawList(const Camera& camera);

    const Camera& camera() const { return viewer; }
    /// The camera's position and axes in the world, for things that face it.
    Vec3 eye() const { return Vec3(cameraToWorld[3]); }
    Vec3 right() const { return Vec3(cameraToWorld[0]); }
    Vec3 up() const { return Vec3(cameraToWorld[1]); }
    Vec3 forward() const { return Vec3(cameraToWorld[2]); }
    const Mat4& cameraToWorldMatrix() const { return cameraToWorld; }
    const Mat4& viewProjection() const { return worldToClip; }

    /// The same place and scale, turned so that its -z side faces the camera.
    Mat4 Facing(Mat4 toWorld) const;

    /// False when a world-space box lies wholly outside the view; for what stands `still`, however far the camera's
    /// shake may move the view.
    bool Sees(Vec3 center, Vec3 extents, bool still = false) const;
    /// How many of the screen's pixels a world-space ball spans from top to bottom, as seen from straight ahead.
    float ShownPixels(Vec3 center, float radius) const;

    void Add(const MeshItem& item) { meshItems.push_back(item); }
    /// Empty batches are skipped.
    void Add(const TriangleBatch& batch, const WorldPlacement& placement = {});

    const std::vector<MeshItem>& meshes() const { return meshItems; }
    const std::vector<BatchItem>& batches() const { return batchItems; }

private:
    static void PlanesOf(const Mat4& toClip, Vec4 (&into)[6]);

    const Camera& viewer;
    Mat4 cameraToWorld;
    Mat4 worldToClip;
    Vec4 planes[6];
    Vec4 stillPlanes[6];
    std::vector<MeshItem> meshItems;
    std::vector<BatchItem> batchItems;
};

/// What is drawn over every camera's picture, in screen units (1080 wide, origin bottom left). Borrows, as DrawList.
class OverlayList {
public:
    struct Item {
        const TriangleBatch* batch = nullptr;
        int order = 0;
    };

    /// Drawn by rising order, then as added. Empty batches are skipped.
    void Add(const TriangleBatch& batch, int order = 0);
    /// Marks an area that an item paints opaquely, so that nothing behind it needs drawing.
    void AddCover(const Rect& area) { covers.push_back(area); }

    const std::vector<Item>& items() const { return sorted; }
    /// The height of the band along the bottom of a screen `width` across that the covers hide from side to side.
    float CoveredFromBottom(float width) const;

private:
    std::vector<Item> sorted;
    std::vector<Rect> covers;
};

}

#pragma once

#include "engine/render/box.h"
#include "engine/render/drawable.h"

#include <memory>

namespace bonko {

class Mesh;
struct Material;

/// Draws a mesh at its object, or at its bones.
class MeshRenderer : public Drawable {
public:
    /// An object that moves some of the vertices, which vanish while it is inactive or destroyed.
    struct Bone {
        Ref<Object> object;
        /// From the mesh's space to the bone's, at rest.
        Mat4 fromMesh{1};
    };

    std::shared_ptr<Mesh> mesh;
    /// Drawn in place of `mesh` while a ball round the mesh at rest spans fewer than `smallBelowPixels` of the screen's
    /// pixels: the same shapes cut more coarsely, in the same submeshes and bones. How coarse a cut may be depends on
    /// the pixels that show it, so a sharper screen keeps the fine cut longer. The small cut comes in 15% below the
    /// threshold and goes at it; a renderer keeps one choice, so two cameras that show it at once share the margin.
    std::shared_ptr<Mesh> smallMesh;
    float smallBelowPixels = 0;
    /// Material i draws submesh i; any beyond the submeshes draw the whole mesh again. Other renderers may share them.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    /// One for each of the mesh's bones; none for a mesh that follows this object.
    std::vector<Bone> bones;
    /// Says that it seldom moves or changes, as scenery does. While the camera stands still too, the renderer keeps
    /// the picture of such things and lays it in again in place of drawing them: it sees for itself when they change.
    bool still = false;

    /// This renderer's own copy of a material, made on first use. Throws std::out_of_range when there is none.
    Material& material(int index = 0);
    /// The same, for keeping or sharing.
    const std::shared_ptr<Material>& OwnMaterial(int index = 0);

    /// The world-space box around what it draws.
    Box bounds();

    void Draw(DrawList& list) override;

private:
    /// The mesh to draw in this view, with its middle there.
    const Mesh& MeshFor(const DrawList& list, Vec3 center);
    /// Half the diagonal of the box round the mesh at rest, in the world: a size that no pose, turn or squash changes.
    float RestRadius() const;
    /// The second coat that submesh `base`'s item draws in its own pass, if any.
    const Material* CoatOnePassOver(std::size_t base) const;

    std::vector<std::weak_ptr<Material>> ownMaterials;
    /// As of the last call to `bounds`.
    std::vector<Mat4> boneMatrices;
    std::uint64_t hiddenBones = 0;
    bool drawingSmall = false;
};

}

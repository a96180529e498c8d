#pragma once

#include "engine/render/gl/poses.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/view.h"
#include "engine/render/mesh.h"

namespace bonko::gl {

class Uploads;

/// Draws meshes. Blending and depth are left as the caller set them.
class MeshPainter {
public:
    MeshPainter(Uploads& uploads, DrawStats& stats);

    static bool HasOutline(const DrawList::MeshItem& item);

    void DrawSurface(const DrawList::MeshItem& item, const View& view);
    void DrawOutline(const DrawList::MeshItem& item, const View& view);
    /// Once a frame: forgets the poses of what is no longer drawn.
    void Sweep() { poses.Sweep(); }

private:
    /// A skinned item's posed vertices, or none if the rasteriser skins it this frame.
    const VertexBuffer* PosedOf(const DrawList::MeshItem& item);
    /// What both shaders need: the bones, the camera and the fog. Posed vertices need no bones.
    void Place(Program& program, const DrawList::MeshItem& item, const View& view, const VertexBuffer* posed);

    void DrawRuns(const DrawList::MeshItem& item, std::uint32_t Submesh::*count, const VertexBuffer* posed);

    Uploads& uploads;
    DrawStats& stats;
    ProgramSet surfaces;
    ProgramSet outlines;
    Poses poses;
    std::vector<Vec4> boneRows;
};

}

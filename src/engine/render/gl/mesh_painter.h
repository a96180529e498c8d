#pragma once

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

private:
    /// What both shaders need: the bones, the camera and the fog.
    void Place(Program& program, const DrawList::MeshItem& item, const View& view);

    void DrawRuns(const DrawList::MeshItem& item, std::uint32_t Submesh::*count);

    Uploads& uploads;
    DrawStats& stats;
    ProgramSet surfaces;
    ProgramSet outlines;
    std::vector<Vec4> boneRows;
};

}

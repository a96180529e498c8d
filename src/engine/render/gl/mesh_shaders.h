#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/gl/program.h"

namespace bonko::gl {

/// The switches of the two shaders that draw meshes.
enum MeshSwitch : unsigned {
    kFog = 1 << 0,
    kLit = 1 << 1,
    kGloss = 1 << 2,
    kSpots = 1 << 3,
    kTextured = 1 << 4,
    kCutoff = 1 << 5,
    kBlended = 1 << 6,
    kLines = 1 << 7,
    kChecker = 1 << 8,
    kDots = 1 << 9,
    kEffects = 1 << 10,
    /// Each bone places one whole copy of a rigid mesh.
    kCopies = 1 << 11,
    /// A second coat, cut out of its own texture, is laid over the first in the same pass.
    kCoat = 1 << 12,
    /// Each vertex follows its own bones, rather than coming posed.
    kSkinned = 1 << 13,
};

/// An empty buffer laid out as both shaders read a mesh's vertices.
VertexBuffer MeshVertexBuffer();
/// Fills a mesh's front faces.
ShaderSource SurfaceShader();
/// Draws a mesh's back faces, grown by a few pixels: what shows of them is its outline.
ShaderSource OutlineShader();

}

#pragma once

#include "engine/render/gl/program.h"

namespace bonko::gl {

/// The switches of the two shaders that draw meshes.
enum MeshSwitch : unsigned {
    kSkinned = 1 << 0,
    kFog = 1 << 1,
    kLit = 1 << 2,
    kGloss = 1 << 3,
    kSpots = 1 << 4,
    kTextured = 1 << 5,
    kCutoff = 1 << 6,
    kBlended = 1 << 7,
    kLines = 1 << 8,
    kChecker = 1 << 9,
    kDots = 1 << 10,
    kEffects = 1 << 11,
    /// Each bone places one whole copy of a rigid mesh.
    kCopies = 1 << 12,
    /// A second coat, cut out of its own texture, is laid over the first in the same pass.
    kCoat = 1 << 13,
};

/// Fills a mesh's front faces.
ShaderSource SurfaceShader();
/// Draws a mesh's back faces, grown by a few pixels: what shows of them is its outline.
ShaderSource OutlineShader();

}

#pragma once

#include "engine/platform/image_codec.h"
#include "engine/render/gl/gl.h"

#include <vector>

namespace bonko::gl {

/// Passes on every level below a premultiplied picture, down to a single pixel, to the texture that is bound. The card
/// could make them itself, but the software rasteriser compiles the code for that afresh in every run: 100 ms at the
/// first picture of a kind.
void UploadSmallerLevels(std::vector<Rgba8> pixels, IVec2 size);

}

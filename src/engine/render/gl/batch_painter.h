#pragma once

#include "engine/render/gl/program.h"

namespace bonko {
struct TriangleBatch;
}

namespace bonko::gl {

class Uploads;

/// Draws triangle batches. Blending and depth are left as the caller set them.
class BatchPainter {
public:
    BatchPainter(Uploads& uploads, DrawStats& stats);

    /// `pixels` is the target's size. A vertex fades out by its dot product with `fadePlane`.
    void Draw(const TriangleBatch& batch, const Mat4& toClip, IVec2 pixels, Vec4 fadePlane = Vec4(0));

private:
    Uploads& uploads;
    DrawStats& stats;
    ProgramSet programs;
    VertexBuffer buffer;
    IndexBuffer indices;
};

}

#pragma once

#include "engine/render/ribbon.h"

namespace bonko {

/// A line through points.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> positions;
    /// False takes the points in the object's own space.
    bool useWorldSpace = true;
    bool loop = false;

    /// The line as the points give it, unmoved by the object and facing -z: for drawing it in the interface.
    TriangleBatch Bake() const;

    void Draw(DrawList& list) override;

private:
    std::vector<Point> Points(const Mat4& matrix) const;

    TriangleBatch batch;
};

}

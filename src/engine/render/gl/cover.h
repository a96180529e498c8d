#pragma once

#include "engine/render/gl/gl.h"

namespace bonko::gl {

/// One triangle twice the viewport's size, so that one draw covers the viewport with no seam. Its corners come from
/// the vertices' numbers, so there is nothing to read.
class Cover {
public:
    /// Places the triangle and hands on `vUv`, from 0 to 1 across the viewport.
    static constexpr const char* kVertexShader = R"(
out vec2 vUv;

void main()
{
    vec2 place = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = place * 0.5 + 0.5;
    gl_Position = vec4(place, 0.0, 1.0);
}
)";

    /// With the program in use; counted in `stats` when there are any.
    void Draw(DrawStats* stats = nullptr) const;

private:
    VertexArrayHandle noVertices;
};

}

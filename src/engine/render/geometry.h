#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/platform/image_codec.h"
#include "engine/render/box.h"

#include <cstdint>
#include <vector>

namespace bonko {

struct MeshVertex {
    Vec3 position{0};
    /// Zero never falls into shade.
    Vec3 normal{0};
    Vec2 uv{0};
    Rgba8 color{255, 255, 255, 255};
    /// Which way the outline moves out from here; its length multiplies the line's width.
    Vec3 outline{0};
    /// These two keep an outline from being pulled out through its own shape. `flatness` points across the shape's
    /// thinnest side and is one over that side long; `thickness` is how thick the shape is in the other directions.
    float thickness = 0;
    Vec3 flatness{0};
    /// How much further towards the camera the outline is pulled, to rise out of what the shape is sunk in.
    float outlineLift = 0;
    std::uint8_t bone = 0;
    /// A second bone, which has `blend` 255ths of the say.
    std::uint8_t blendBone = 0;
    std::uint8_t blend = 0;
    /// 255 has a highlight.
    std::uint8_t gloss = 0;
};

/// Triangles under construction. A triangle's front is the side from which its corners run clockwise.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    Box bounds() const;

    void Append(const Geometry& other);
    /// Joins `rows` runs of `columns` vertices, which start at `first`, into a sheet. From its front, rows follow each
    /// other upwards and columns to the right. Triangles without area are left out.
    void Stitch(std::uint32_t first, int rows, int columns);

    /// A mirroring matrix keeps the fronts outside.
    void Transform(const Mat4& matrix);
    void Paint(Color color);
    /// Smooth normals from the triangles around each vertex.
    void ComputeNormals();
    /// Gives a closed shape an ink line of this relative width, unbroken across its creases.
    void AddOutline(float width = 1, float lift = 0);
};

}

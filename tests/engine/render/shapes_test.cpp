/*
 * Checks generated shapes by measuring them: the enclosed volume shows whether a solid is closed
 * and the right size, and the normals show which way its triangles face. ForEachTriangle hands the
 * corners of each triangle to these measures. Flat sheets, outlines and the index checks of Mesh
 * are tested on their own.
 */
#include "engine/render/shapes.h"

#include "engine/render/mesh.h"

#include <gtest/gtest.h>

namespace bonko {
namespace {

template <class Visit>
void ForEachTriangle(const Geometry& shape, Visit visit)
{
    for (std::size_t i = 0; i < shape.indices.size(); i += 3)
        visit(shape.vertices[shape.indices[i]], shape.vertices[shape.indices[i + 1]],
              shape.vertices[shape.indices[i + 2]]);
}

/// Right only for a closed shape whose triangles all face outwards.
float Volume(const Geometry& shape, Vec3 origin)
{
    float volume = 0;
    ForEachTriangle(shape, [&](const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
        // The signed volume of the tetrahedron between the origin and the triangle. Parts counted
        // outside the shape cancel out, so the origin may lie anywhere.
        volume += glm::dot(a.position - origin, glm::cross(b.position - origin, c.position - origin)) / 6;
    });
    return volume;
}

// Compares the winding of a triangle with the sum of its corners' normals.
int TrianglesAgainstTheirNormals(const Geometry& shape)
{
    int count = 0;
    ForEachTriangle(shape, [&](const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // Written as a negation so that a normal that is not a number counts as wrong. A triangle
        // without area gives 0 and passes.
        count += !(glm::dot(facing, a.normal + b.normal + c.normal) > -1e-7f);
    });
    return count;
}

Geometry Mirrored(Geometry shape)
{
    // The negative x scale mirrors the shape and doubles its volume, while the turn and the shift
    // leave that alone. The winding has to be reversed along with it, or the volume would come out
    // negative.
    shape.Transform(ComposeMatrix({3, 0, 0}, Euler(10, 20, 30), {-2, 1, 1}));
    return shape;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwards)
{
    // Three unit squares, given clockwise and with a needless point at (1, 0) in the middle of a
    // straight side. Extruded by 2 they make a volume of 6.
    const std::vector<Vec3> clockwiseL = {{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {1, 0, 0}};
    // A profile of radius and height: a cylinder of radius 2 and height 2 with a hollow of radius
    // 1 and depth 1, so 8 pi less 1 pi.
    const std::vector<Vec3> bowl = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 2, 0}, {1, 1, 0}, {0, 1, 0}};
    const std::vector<Vec3> upright = {{0, 0, 0}, {0, 1, 0}, {0, 3, 0}};
    const float radius[] = {1};
    // The tolerance of 1.5 percent below covers the flat facets and the small bevels. The
    // capsule's 4 is its whole height, which leaves 2 for the straight part. The rounding of 5 on
    // a box of 2 is held to half its size, which makes a ball of radius 1. The tube's 3 units of
    // length get a half ball at both ends.
    const struct {
        const char* name;
        Geometry shape;
        float volume;
    } cases[] = {
        {"sphere", Shapes::Sphere(1, 64), kPi * 4 / 3},
        {"dome", Shapes::Sphere(1, 64, 90, 180), kPi * 2 / 3},
        {"capsule", Shapes::Capsule(1, 4, 64), kPi * (2 + 4.0f / 3)},
        {"cylinder", Shapes::Cylinder(1, 1, 2, 0.05f, 64), kPi * 2},
        {"cone", Shapes::Cylinder(1, 0, 3, 0, 64), kPi},
        {"torus", Shapes::Torus(2, 0.5f, 64, 64), kPi * kPi},
        {"bowl", Shapes::Lathe(bowl, 64), kPi * 7},
        {"sharp box", Shapes::RoundedBox({1, 2, 3}, 0, 16), 6},
        {"box rounded into a ball", Shapes::RoundedBox({2, 2, 2}, 5, 64), kPi * 4 / 3},
        {"concave extrusion", Shapes::Extrusion(clockwiseL, 2, 0), 6},
        {"bevelled extrusion", Shapes::Extrusion(clockwiseL, 2, 0.05f), 6},
        {"vertical tube", Shapes::Tube(upright, radius, false, 64), kPi * (3 + 4.0f / 3)},
        {"mirrored box", Mirrored(Shapes::RoundedBox({1, 1, 1}, 0, 16)), 2},
    };
    for (const auto& [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        // A hole would make the result depend on where it is measured from.
        EXPECT_NEAR(Volume(shape, {0, 0, 0}), volume, volume * 0.015f);
        EXPECT_NEAR(Volume(shape, {7, -9, 11}), volume, volume * 0.015f);
        EXPECT_EQ(TrianglesAgainstTheirNormals(shape), 0);
    }
}

TEST(Shapes, SheetsFaceUp)
{
    for (Geometry sheet : {Shapes::Plane({2, 3}), Shapes::Disc({1, 2}, 12), Shapes::SoftPatch({2, 3}, kBlack, true)}) {
        // Computed again from the triangles, so the check is on their winding and not on normals
        // the shape came with.
        sheet.ComputeNormals();
        for (const std::uint32_t index : sheet.indices)
            EXPECT_NEAR(sheet.vertices[index].normal.y, 1, 1e-4);
    }
}

TEST(Shapes, AnOutlineDoesNotSplitAtACrease)
{
    // A sharp box has several vertices at one corner, each with the normal of its own face. Pushed
    // out along those, the outline would tear open, so all of them must move along the corner's
    // diagonal, here by 2.
    Geometry box = Shapes::RoundedBox({1, 1, 1}, 0, 8);
    box.AddOutline(2);
    for (const MeshVertex& vertex : box.vertices)
        EXPECT_LT(glm::distance(vertex.outline, glm::normalize(vertex.position) * 2.0f), 1e-4f);
}

TEST(Mesh, RefusesTrianglesThatReachOutsideIt)
{
    Mesh mesh;
    mesh.SetPositions(std::vector<Vec3>(4));
    // Index 3 is the last one that four vertices allow.
    mesh.SetTriangles(std::vector{0, 1, 3});
    EXPECT_THROW(mesh.SetTriangles(std::vector{0, 1, 4}), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles(std::vector{0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetUvs(std::vector<Vec2>(3)), std::invalid_argument);
    // The refused calls must leave the earlier triangles as they were.
    EXPECT_EQ(mesh.geometry().indices.size(), 3u);

    // With three vertices left, index 3 would point past the end, so the triangles are dropped
    // with the old positions.
    mesh.SetPositions(std::vector<Vec3>(3));
    EXPECT_TRUE(mesh.geometry().indices.empty());
}

}
}

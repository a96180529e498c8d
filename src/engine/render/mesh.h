#pragma once

#include "engine/render/geometry.h"
#include "engine/render/gpu_slot.h"

#include <span>

namespace bonko {

/// The most bones that one mesh can have: what fits the uniforms that OpenGL ES 3.0 guarantees.
inline constexpr int kMaxBones = 64;

/// The run of a mesh's indices that one material draws. The triangles that have an outline come first.
struct Submesh {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t outlinedCount = 0;
    bool glossy = false;
    /// The submesh whose triangles this one shares as a second coat, or -1.
    int coats = -1;
};

/// Some of a mesh's triangles, in the same submeshes.
struct MeshSelection {
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> submeshes;
};

/// Triangles to draw. They live in memory and reach the graphics card when first drawn, and again after a change.
class Mesh {
public:
    Mesh() = default;
    /// One submesh.
    explicit Mesh(const Geometry& geometry);
    /// One submesh for each geometry.
    explicit Mesh(std::span<const Geometry> pieces);

    const Geometry& geometry() const { return data; }
    const std::vector<Submesh>& submeshes() const { return runs; }
    /// The box around the vertices that follow each bone, as modelled.
    const std::vector<Box>& boneBounds() const { return boxes; }
    bool skinned() const { return boxes.size() > 1; }
    /// Grows with every change, and is never another mesh's: a mesh made where an old one was does not pass for it.
    std::uint32_t version() const { return changes; }

    /// The triangles that are left when the bones whose bits are set are hidden.
    MeshSelection Without(std::uint64_t hiddenBones) const;

    /// Moves the vertices, adding or dropping some if the count differs. Dropping any drops the triangles too.
    void SetPositions(std::span<const Vec3> positions);
    /// One for each vertex, or it throws std::invalid_argument.
    void SetUvs(std::span<const Vec2> uvs);
    /// Three corners each, as one submesh. A corner that is no vertex throws std::invalid_argument.
    void SetTriangles(std::span<const int> corners);
    /// Makes one submesh cover the same triangles as another, for a second coat of material.
    void ShareTriangles(int submesh, int with);

    GpuSlot gpu;

private:
    void AddSubmesh(const Geometry& piece);
    void MeasureBounds();
    static std::uint32_t NextVersion();

    Geometry data;
    std::vector<Submesh> runs;
    std::vector<Box> boxes;
    std::uint32_t changes = NextVersion();
};

}

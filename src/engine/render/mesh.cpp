/*
 * Keeps one vertex list and one index list for a whole mesh, cut into runs that each belong to a
 * submesh. The constructors fill them from geometries, and the setters replace positions, texture
 * coordinates or triangles later. Each of those setters takes a new version number once its data
 * is in place, and whatever moves vertices also measures the bone boxes again.
 */
#include "engine/render/mesh.h"

#include <atomic>

namespace bonko {

Mesh::Mesh(const Geometry& geometry) : Mesh(std::span(&geometry, 1)) {}

Mesh::Mesh(std::span<const Geometry> pieces)
{
    std::size_t vertexCount = 0;
    for (const Geometry& piece : pieces)
        vertexCount += piece.vertices.size();
    data.vertices.reserve(vertexCount);
    for (const Geometry& piece : pieces)
        AddSubmesh(piece);
    MeasureBounds();
}

void Mesh::AddSubmesh(const Geometry& piece)
{
    // A piece's indices count from its own first vertex: after a piece of 24 vertices, index 3
    // becomes 27.
    const auto firstVertex = std::uint32_t(data.vertices.size());
    data.vertices.insert(data.vertices.end(), piece.vertices.begin(), piece.vertices.end());

    const auto addTriangles = [&](bool outlined) {
        const std::size_t before = data.indices.size();
        for (std::size_t i = 0; i < piece.indices.size(); i += 3) {
            // The first corner speaks for the whole triangle. The two passes ask opposite
            // questions, so each triangle lands in just one group.
            if ((piece.vertices.at(piece.indices[i]).outline != Vec3(0)) != outlined)
                continue;
            for (std::size_t corner = i; corner < i + 3; ++corner)
                data.indices.push_back(firstVertex + piece.indices[corner]);
        }
        return std::uint32_t(data.indices.size() - before);
    };
    Submesh run{.first = std::uint32_t(data.indices.size())};
    run.outlinedCount = addTriangles(true);
    run.count = run.outlinedCount + addTriangles(false);
    run.glossy = std::ranges::any_of(piece.vertices, &MeshVertex::gloss);
    runs.push_back(run);
}

void Mesh::MeasureBounds()
{
    boxes.clear();
    for (const MeshVertex& vertex : data.vertices) {
        // Both bones get a box, even when the blend is 0. A lower bone that moves no vertex keeps
        // an empty one, so that boxes stay indexed by bone.
        boxes.resize(std::max<std::size_t>({boxes.size(), vertex.bone + 1u, vertex.blendBone + 1u}));
        boxes[vertex.bone].Include(vertex.position);
        if (vertex.blend > 0)
            boxes[vertex.blendBone].Include(vertex.position);
    }
}

// A mask of 4 hides bone 2. Bones must be below 64, the width of the mask.
MeshSelection Mesh::Without(std::uint64_t hiddenBones) const
{
    MeshSelection selection;
    const auto keep = [&](std::uint32_t first, std::uint32_t count) {
        const std::size_t before = selection.indices.size();
        for (const std::uint32_t index : std::span(data.indices).subspan(first, count)) {
            // A triangle's corners all have the same first bone.
            if (!(hiddenBones >> data.vertices[index].bone & 1))
                selection.indices.push_back(index);
        }
        return std::uint32_t(selection.indices.size() - before);
    };
    // Submeshes left with no triangles stay in the list, so that their indices still match the
    // materials. A second coat gets its own copy of the triangles it shares.
    for (const Submesh& run : runs) {
        Submesh left{.first = std::uint32_t(selection.indices.size()), .glossy = run.glossy, .coats = run.coats};
        left.outlinedCount = keep(run.first, run.outlinedCount);
        left.count = left.outlinedCount + keep(run.first + run.outlinedCount, run.count - run.outlinedCount);
        selection.submeshes.push_back(left);
    }
    return selection;
}

void Mesh::SetPositions(std::span<const Vec3> positions)
{
    // With fewer vertices, old indices could point past the end. With more, the triangles stay as
    // they are.
    if (positions.size() < data.vertices.size())
        SetTriangles({});
    data.vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        data.vertices[i].position = positions[i];
    MeasureBounds();
    changes = NextVersion();
}

std::uint32_t Mesh::NextVersion()
{
    // One counter serves all meshes, atomic so that threads making meshes at once get different
    // numbers.
    static std::atomic<std::uint32_t> last{0};
    return ++last;
}

void Mesh::SetUvs(std::span<const Vec2> uvs)
{
    if (uvs.size() != data.vertices.size())
        throw std::invalid_argument("A mesh needs one texture coordinate for each vertex");
    for (std::size_t i = 0; i < uvs.size(); ++i)
        data.vertices[i].uv = uvs[i];
    changes = NextVersion();
}

void Mesh::SetTriangles(std::span<const int> corners)
{
    // Checked before anything is written, so a throw leaves the mesh as it was. An empty list
    // passes and leaves one submesh with nothing in it.
    const auto isVertex = [&](int corner) { return corner >= 0 && corner < std::ssize(data.vertices); };
    if (corners.size() % 3 != 0 || !std::ranges::all_of(corners, isVertex))
        throw std::invalid_argument("A mesh's triangles need three of its vertices each");
    data.indices.assign(corners.begin(), corners.end());
    runs = {Submesh{.count = std::uint32_t(corners.size())}};
    changes = NextVersion();
}

void Mesh::ShareTriangles(int submesh, int with)
{
    // Copies the run, not the indices, so both submeshes draw the same stretch. The copy brings
    // the other's `coats` along, which is why that is set afterwards.
    runs.at(submesh) = runs.at(with);
    runs[std::size_t(submesh)].coats = with;
}

}

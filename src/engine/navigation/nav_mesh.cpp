/*
 * Answers questions about walking on a baked Detour mesh. A Location pairs a point with the
 * polygon it is on, so that slides and paths can start there without searching the mesh. FindPath
 * moves the goal to ground connected with the start, finds the corridor of polygons between them
 * and pulls it tight into corner points. Heights are levelled before distances are compared, as
 * the ground is taken to be flat.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <array>
#include <cfloat>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

namespace bonko {
namespace {

using glm::value_ptr;

/// A slide visits only so many polygons, so a long one is made in strides.
constexpr float kLongestStride = 1.0f;
// Slide takes the last polygon visited as the new one, so a stride must be short enough for its
// list to fit.
constexpr int kMostPolygonsPerStride = 16;
// The most nodes a Detour query accepts.
constexpr int kMostSearchNodes = 65535;

/// The bake makes a single tile.
const dtMeshTile& TileOf(const dtNavMesh& mesh)
{
    return *mesh.getTile(0);
}

// A point inside a polygon, seen from above, comes back unchanged with a gap of 0; otherwise the
// closest point on its edges is taken. Ties go to the earlier polygon, and an empty list gives a
// default location.
NavMesh::Location NearestOn(const dtNavMeshQuery& query, std::span<const dtPolyRef> polygons, Vec3 point)
{
    NavMesh::Location nearest;
    float smallestGap = FLT_MAX;
    for (const dtPolyRef polygon : polygons) {
        Vec3 candidate = point;
        query.closestPointOnPolyBoundary(polygon, value_ptr(point), value_ptr(candidate));
        const float gap = glm::distance(candidate, point);
        if (gap < smallestGap) {
            smallestGap = gap;
            nearest = {candidate, polygon};
        }
    }
    return nearest;
}

}

NavMesh::NavMesh(dtNavMesh* baked)
    : mesh(baked, dtFreeNavMesh), query(std::make_unique<dtNavMeshQuery>()), filter(std::make_unique<dtQueryFilter>())
{
    const dtMeshTile& tile = TileOf(*mesh);
    // Detour hashes its nodes into a quarter as many buckets, and needs at least one.
    query->init(mesh.get(), std::clamp(tile.header->polyCount + 1, 4, kMostSearchNodes));
    for (int i = 0; i < tile.header->vertCount; ++i)
        corners.push_back(glm::make_vec3(tile.verts + 3 * i));
}

NavMesh::~NavMesh() = default;

NavMesh::Location NavMesh::Nearest(Vec3 point) const
{
    const dtMeshTile& tile = TileOf(*mesh);
    std::vector<dtPolyRef> all(static_cast<size_t>(tile.header->polyCount));
    // References within a tile are consecutive, so the base plus an index names each polygon.
    std::iota(all.begin(), all.end(), mesh->getPolyRefBase(&tile));
    // The first corner's height replaces the point's own, which would otherwise weigh in the
    // distance.
    return NearestOn(*query, all, {point.x, corners.front().y, point.z});
}

NavMesh::Location NavMesh::Slide(const Location& from, Vec3 to) const
{
    to.y = from.point.y;
    // A distance of 2.5 makes 3 strides. A distance of 0 makes none and returns the start.
    const int strides = static_cast<int>(std::ceil(glm::distance(from.point, to) / kLongestStride));
    Location at = from;
    for (int i = 1; i <= strides; ++i) {
        const Vec3 start = at.point;
        // Goals are spaced along the original line, not from where the last stride stopped, so a
        // slide held up by a wall can catch up. The last is the target itself, free of rounding.
        const Vec3 goal = i == strides ? to : glm::mix(from.point, to, static_cast<float>(i) / strides);
        std::array<dtPolyRef, kMostPolygonsPerStride> visited;
        int count = 0;
        query->moveAlongSurface(at.polygon, value_ptr(start), value_ptr(goal), filter.get(), value_ptr(at.point),
                                visited.data(), &count, kMostPolygonsPerStride);
        // With nothing visited the old polygon still holds.
        if (count > 0)
            at.polygon = visited[count - 1];
    }
    return at;
}

// Gives the points to walk to, without the start. When there is no way to go, it gives the start
// alone.
std::vector<Vec3> NavMesh::FindPath(const Location& from, Vec3 to) const
{
    const Location goal = NearestReachable(from, {to.x, from.point.y, to.z});
    const std::vector<dtPolyRef> corridor = FindCorridor(from, goal);

    // Room for the start, the goal and a corner at each crossing between polygons.
    std::vector<Vec3> path(corridor.size() + 2);
    int count = 0;
    query->findStraightPath(value_ptr(from.point), value_ptr(goal.point), corridor.data(),
                            static_cast<int>(corridor.size()), value_ptr(path.front()), nullptr, nullptr, &count,
                            static_cast<int>(path.size()));
    if (count < 2)
        return {from.point};
    return {path.begin() + 1, path.begin() + count};
}

std::vector<uint32_t> NavMesh::FindCorridor(const Location& from, const Location& to) const
{
    // A corridor enters no polygon twice, so the polygon count is room enough.
    std::vector<dtPolyRef> corridor(static_cast<size_t>(TileOf(*mesh).header->polyCount));
    const int most = static_cast<int>(corridor.size());
    int count = 0;

    // The search measures from edge to edge and can miss a straight way, so that is tried first.
    float blockedAt = 0.0f;
    Vec3 wallNormal;
    query->raycast(from.polygon, value_ptr(from.point), value_ptr(to.point), filter.get(), &blockedAt,
                   value_ptr(wallNormal), corridor.data(), &count, most);
    // A ray that hits a wall stops short of the goal's polygon. The search then overwrites both
    // the corridor and its count.
    if (count == 0 || corridor[count - 1] != to.polygon)
        query->findPath(from.polygon, to.polygon, value_ptr(from.point), value_ptr(to.point), filter.get(),
                        corridor.data(), &count, most);
    corridor.resize(static_cast<size_t>(count));
    return corridor;
}

// Floods outwards from the start's polygon over its links. A goal on a separate island thus
// becomes the closest point on this side, and the corridor can reach it.
NavMesh::Location NavMesh::NearestReachable(const Location& from, Vec3 point) const
{
    const dtMeshTile& tile = TileOf(*mesh);
    std::vector<bool> seen(static_cast<size_t>(tile.header->polyCount));
    std::vector<dtPolyRef> reachable{from.polygon};
    seen[mesh->decodePolyIdPoly(from.polygon)] = true;
    // The list is both queue and result and grows during the loop, so it is walked by index;
    // iterators would not survive that.
    for (size_t i = 0; i < reachable.size(); ++i) {
        const dtPoly& polygon = tile.polys[mesh->decodePolyIdPoly(reachable[i])];
        for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
            const dtPolyRef neighbour = tile.links[link].ref;
            if (!seen[mesh->decodePolyIdPoly(neighbour)])
                reachable.push_back(neighbour);
            // Marked when queued, not when visited, so a polygon with several neighbours is added
            // once.
            seen[mesh->decodePolyIdPoly(neighbour)] = true;
        }
    }
    return NearestOn(*query, reachable, point);
}

}

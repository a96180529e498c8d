/*
 * Turns a floor plan into a Detour mesh by way of a Recast voxel grid. Floors and obstacles are
 * rasterized into one flat slab, obstacle cells are struck out, and the rest is shrunk by the
 * agent's radius, split into regions and traced into convex polygons. Those are packed into a mesh
 * of a single tile, which `NavMesh` then owns. A failure at any stage comes back as false or null,
 * and `Bake` turns it into one logged error.
 */
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "base/log.h"
#include "engine/navigation/nav_mesh.h"

namespace bonko {
namespace {

/// How far, in cells, a polygon's edge may stray from the outline that it stands for.
constexpr float kEdgeError = 0.9f;
/// Long thin polygons mislead the path search, so edges are split at this length.
constexpr float kLongestEdge = 6.0f;
// Isolated patches smaller than this are dropped.
constexpr int kSmallestRegionCells = 4;
// Regions smaller than this are joined to a neighbour where possible, which keeps the polygons
// few.
constexpr int kMergedRegionCells = 400;
// Bounds the memory and time of a bake. With cells of 0.2 it allows a square of 400 by 400 units.
constexpr float kMostCells = 4e6f;
// A `dtQueryFilter` passes a polygon only if they share a flag, so one with no flags could not be
// walked on.
constexpr unsigned short kWalkableFlag = 1;

// The plan is flat, so the voxel grid is a single slab whose top is the floor.
constexpr float kSlabHeight = 1.0f;
// Everything is rasterized at one height, so no cell has a ceiling that this could rule out.
constexpr int kHeadroomCells = 3;

// Recast and Detour objects must go back through their own free functions, which the pointer
// carries along.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The voxel grid that covers all floors.
struct Grid {
    // Inside out until a corner is added, so a plan without floors gets a negative extent and is
    // refused.
    Vec3 min{FLT_MAX};
    Vec3 max{-FLT_MAX};
    float cellSize = 0.0f;
};

// Obstacles do not widen the grid, since ground without a floor is not walkable anyway.
Grid GridAround(const FloorPlan& plan, float cellSize)
{
    Grid grid{.cellSize = cellSize};
    for (const Footprint& floor : plan.floors) {
        for (const Vec2 corner : floor) {
            grid.min = glm::min(grid.min, Vec3{corner.x, plan.height - kSlabHeight, corner.y});
            grid.max = glm::max(grid.max, Vec3{corner.x, plan.height + kSlabHeight, corner.y});
        }
    }
    return grid;
}

/// Adds a footprint to the slab. Of two areas in one cell Recast keeps the greater.
void Rasterize(rcContext& context, const Footprint& footprint, unsigned char area, rcHeightfield& field)
{
    // The middle of the lowest voxel layer. At height 0 the grid starts at -1 and the triangles
    // lie at -0.5, so the filled voxel reaches up to exactly 0.
    const float y = field.bmin[1] + 0.5f * kSlabHeight;
    const auto corner = [&](size_t i) { return Vec3{footprint[i].x, y, footprint[i].y}; };
    // A fan around the first corner, which is right for convex outlines only. Four corners give
    // two triangles; fewer than three give none.
    for (size_t i = 2; i < footprint.size(); ++i) {
        const Vec3 a = corner(0), b = corner(i - 1), c = corner(i);
        rcRasterizeTriangle(&context, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c), area, field);
    }
}

/// Pulls the corners in by a hair, so that an edge on a cell boundary does not claim the cell beyond it.
Footprint Shrunk(Footprint footprint, float cellSize)
{
    Vec2 center{0.0f};
    for (const Vec2 corner : footprint)
        center += corner / static_cast<float>(footprint.size());
    // With cells of 0.2, a floor from 0 to 2 becomes 0.002 to 1.998 and fills ten cells, without
    // touching an eleventh.
    for (Vec2& corner : footprint)
        corner += glm::sign(center - corner) * (0.01f * cellSize);
    return footprint;
}

bool MarkWalkableCells(rcContext& context, const FloorPlan& plan, const Grid& grid, rcCompactHeightfield& cells)
{
    // Obstacles need the greater number to win over the floor that they stand on.
    constexpr unsigned char kFloorArea = 1;
    constexpr unsigned char kObstacleArea = 2;

    int width = 0;
    int depth = 0;
    rcCalcGridSize(glm::value_ptr(grid.min), glm::value_ptr(grid.max), grid.cellSize, &width, &depth);
    const Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
    if (!rcCreateHeightfield(&context, *field, width, depth, glm::value_ptr(grid.min), glm::value_ptr(grid.max),
                             grid.cellSize, kSlabHeight))
        return false;

    for (const Footprint& floor : plan.floors)
        Rasterize(context, Shrunk(floor, grid.cellSize), kFloorArea, *field);
    for (const Footprint& obstacle : plan.obstacles)
        Rasterize(context, Shrunk(obstacle, grid.cellSize), kObstacleArea, *field);
    if (!rcBuildCompactHeightfield(&context, kHeadroomCells, 0, *field, cells))
        return false;
    // This has to wait until the spans are merged: a null area is the lowest of all and would have
    // lost to the floor.
    std::replace(cells.areas, cells.areas + cells.spanCount, kObstacleArea, RC_NULL_AREA);
    return true;
}

bool TracePolygons(rcContext& context, rcCompactHeightfield& cells, float agentRadius, rcPolyMesh& polygons)
{
    const Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
    // Each step works on what the one before it left in `cells`, and the first failure ends the
    // chain. A radius of 0.4 takes 2 cells of 0.2 off every border. If nothing is left after that,
    // there are no contours and the bake fails.
    return rcErodeWalkableArea(&context, static_cast<int>(std::round(agentRadius / cells.cs)), cells) &&
           rcBuildDistanceField(&context, cells) &&
           rcBuildRegions(&context, cells, 0, kSmallestRegionCells, kMergedRegionCells) &&
           rcBuildContours(&context, cells, kEdgeError, static_cast<int>(kLongestEdge / cells.cs), *contours) &&
           contours->nconts > 0 && rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons);
}

dtNavMesh* ToDetour(rcPolyMesh& polygons)
{
    std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
    // What stays zero is left out: detail mesh, off-mesh links and bounding volume tree.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return nullptr;
    Owned<dtNavMesh> mesh{dtAllocNavMesh(), dtFreeNavMesh};
    // The flag makes the mesh free `data` along with itself. If `init` fails, it is freed here
    // instead.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh.release();
}

dtNavMesh* BakeDetourMesh(const FloorPlan& plan, const NavBakeSettings& settings)
{
    const Grid grid = GridAround(plan, settings.cellSize);
    const Vec3 extent = (grid.max - grid.min) / settings.cellSize;
    // Put as a negation so that NaN is refused too. A cell size of 0 gives infinity or NaN, and
    // neither passes.
    if (!(extent.x >= 1.0f && extent.z >= 1.0f && extent.x * extent.z <= kMostCells))
        return nullptr;

    // False turns off Recast's logging and timers.
    rcContext context{false};
    const Owned<rcCompactHeightfield> cells{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    const Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    if (!MarkWalkableCells(context, plan, grid, *cells) ||
        !TracePolygons(context, *cells, settings.agentRadius, *polygons))
        return nullptr;
    return ToDetour(*polygons);
}

}

std::shared_ptr<NavMesh> NavMesh::Bake(const FloorPlan& plan, const NavBakeSettings& settings)
{
    if (dtNavMesh* baked = BakeDetourMesh(plan, settings))
        return std::make_shared<NavMesh>(baked);
    Log::Error("The navigation mesh is empty: {} floors and {} obstacles leave no room to walk, or far too much",
               plan.floors.size(), plan.obstacles.size());
    return nullptr;
}

}

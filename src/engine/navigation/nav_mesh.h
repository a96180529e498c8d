#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace bonko {

/// A convex patch of ground: its corners as (x, z), in order around it.
using Footprint = std::vector<Vec2>;

/// A level seen from above. Levels are flat: all floors lie at one height.
struct FloorPlan {
    std::vector<Footprint> floors;
    std::vector<Footprint> obstacles;
    float height = 0.0f;
};

/// How a floor plan becomes a mesh.
struct NavBakeSettings {
    /// The mesh keeps this far from obstacles and from the floor's edge.
    float agentRadius = 0.4f;
    /// The grain of the bake; a passage must be wider than an agent by about two cells.
    float cellSize = 0.2f;
};

/// Where an agent's centre may be, and the ways across it.
class NavMesh {
public:
    /// A point on the mesh and the polygon that holds it.
    struct Location {
        Vec3 point{0.0f};
        uint32_t polygon = 0;
    };

    /// Logs an error and gives none when nothing is walkable.
    static std::shared_ptr<NavMesh> Bake(const FloorPlan& plan, const NavBakeSettings& settings = {});

    /// Takes over a baked Detour mesh.
    explicit NavMesh(dtNavMesh* mesh);
    ~NavMesh();

    /// The corners of all polygons.
    const std::vector<Vec3>& vertices() const { return corners; }

    /// The nearest place on the mesh, however far away `point` is.
    Location Nearest(Vec3 point) const;
    /// Walks straight from `from` towards `to`, sliding along whatever edge is in the way.
    Location Slide(const Location& from, Vec3 to) const;
    /// The corners after `from` of a way to `to`, or to the nearest point to it that can be reached. Never empty.
    std::vector<Vec3> FindPath(const Location& from, Vec3 to) const;

private:
    std::vector<uint32_t> FindCorridor(const Location& from, const Location& to) const;
    Location NearestReachable(const Location& from, Vec3 point) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter;
    std::vector<Vec3> corners;
};

}

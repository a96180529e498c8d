#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/math.h"

namespace bonko::HideAndSeek {

/// A level drawn as text: {"theme": ..., "duration": seconds, "cell": width, "grid": [rows of cells]}, the first
/// row furthest along +z. The grid's centre is the world origin.
///
///     # wall    . floor    S spawn point    c coin on the floor    D swinging door    (space) outside
class LevelGrid {
public:
    /// Throws `JsonError`, naming the file and the field, for one that is not a level.
    static LevelGrid Read(const Json& json);

    int Columns() const { return static_cast<int>(rows.empty() ? 0 : rows[0].size()); }
    int Rows() const { return static_cast<int>(rows.size()); }
    char Cell(int column, int row) const;
    bool IsWalkable(int column, int row) const;
    /// World centre of a cell, on the ground.
    Vec3 CellCentre(int column, int row) const;
    /// Every walkable cell of `cells` can be walked to from the first, through walkable neighbours.
    bool AllReachable(const std::vector<IVec2>& cells) const;
    /// Smallest x, smallest z, largest x, largest z of the walkable cells.
    Vec4 Bounds() const;

    std::string theme;
    /// Seconds of a match.
    float duration = 0;
    /// Width of a cell in world units.
    float cell = 2;
    std::vector<std::string> rows;
    /// Cells of the spawn points, coins and doors, row by row.
    std::vector<IVec2> spawns, coins, doors;
};

}

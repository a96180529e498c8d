/*
 * Turns a level drawn as text into checked cell lists, and answers where cells lie and which can
 * be walked to. Read pads the rows to one width before anything else looks at them, and the other
 * methods count on that, since Columns measures row 0 alone. Cell answers a space for any place
 * outside the grid, so IsWalkable can be asked about neighbours past the edge.
 */
#include "modes/hide_and_seek/level_grid.h"

#include <algorithm>
#include <limits>
#include <queue>

#include <fmt/core.h>

namespace bonko::HideAndSeek {

namespace {

// The space has to be listed, since the padding in Read adds it to short rows.
constexpr std::string_view kCells = "#.ScD ";
/// The clock prints "0:" and the seconds.
constexpr float kLongestDuration = 60;
constexpr size_t kFewestSpawns = 3;

}

LevelGrid LevelGrid::Read(const Json& json)
{
    json.AllowOnly({"theme", "duration", "cell", "grid"});
    LevelGrid grid;
    grid.theme = json["theme"].As<std::string>();
    grid.duration = json["duration"].As<float>();
    grid.cell = json["cell"].Or(grid.cell);
    grid.rows = json["grid"].AsList<std::string>();
    size_t width = 0;
    for (const std::string& row : grid.rows)
        width = std::max(width, row.size());
    for (std::string& row : grid.rows)
        row.resize(width, ' ');

    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            const char cell = grid.Cell(column, row);
            if (kCells.find(cell) == std::string_view::npos)
                json["grid"][row].Fail(fmt::format("has an unknown cell '{}'", cell));
            if (cell == 'S')
                grid.spawns.push_back({column, row});
            else if (cell == 'c')
                grid.coins.push_back({column, row});
            else if (cell == 'D')
                grid.doors.push_back({column, row});
        }
    }
    if (grid.spawns.size() < kFewestSpawns)
        json["grid"].Fail(fmt::format("has fewer than {} spawn points", kFewestSpawns));
    // Both ends are excluded: 59.5 passes, while 0 and 60 fail.
    if (grid.duration <= 0 || grid.duration >= kLongestDuration)
        json["duration"].Fail("must lie between 0 and 60");
    return grid;
}

char LevelGrid::Cell(int column, int row) const
{
    if (row < 0 || row >= Rows() || column < 0 || column >= Columns())
        return ' ';
    return rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

bool LevelGrid::IsWalkable(int column, int row) const
{
    const char cell = Cell(column, row);
    return cell != '#' && cell != ' ';
}

Vec3 LevelGrid::CellCentre(int column, int row) const
{
    // With 5 columns of width 2, columns 0, 2 and 4 lie at x = -4, 0 and 4; with 4 columns the
    // origin falls between columns 1 and 2, at -1 and 1. The row term is reversed, so z falls as
    // the row number grows.
    return {(static_cast<float>(column) - static_cast<float>(Columns() - 1) / 2) * cell, 0,
            (static_cast<float>(Rows() - 1) / 2 - static_cast<float>(row)) * cell};
}

// Floods outward from the first cell in four directions, never diagonally. An empty list gives
// true, and a listed cell that is not walkable gives false, the first one included.
bool LevelGrid::AllReachable(const std::vector<IVec2>& cells) const
{
    if (cells.empty())
        return true;
    std::vector<bool> reached(static_cast<size_t>(Columns() * Rows()));
    auto index = [&](IVec2 at) { return static_cast<size_t>(at.y * Columns() + at.x); };
    std::queue<IVec2> open;
    if (IsWalkable(cells[0].x, cells[0].y))
        open.push(cells[0]), reached[index(cells[0])] = true;
    // The front cell is popped only after its four neighbours are tried, because each step reads
    // it again; pushing at the back leaves it in place.
    for (; !open.empty(); open.pop()) {
        for (const IVec2 step : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)}) {
            const IVec2 next = open.front() + step;
            if (IsWalkable(next.x, next.y) && !reached[index(next)])
                reached[index(next)] = true, open.push(next);
        }
    }
    // IsWalkable is asked first, since a cell outside the grid has no valid index into `reached`.
    return std::ranges::all_of(cells, [&](IVec2 at) { return IsWalkable(at.x, at.y) && reached[index(at)]; });
}

Vec4 LevelGrid::Bounds() const
{
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first walkable cell sets all four sides. A grid without one
    // returns this inverted box, its smallest values above its largest.
    Vec4 bounds{kFar, kFar, -kFar, -kFar};
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) {
            if (!IsWalkable(column, row))
                continue;
            const Vec3 centre = CellCentre(column, row);
            const float half = cell / 2;
            bounds = {std::min(bounds.x, centre.x - half), std::min(bounds.y, centre.z - half),
                      std::max(bounds.z, centre.x + half), std::max(bounds.w, centre.z + half)};
        }
    }
    return bounds;
}

}

#include "content/modes/hide_and_seek/level_builder.h"

#include <fmt/format.h>

#include "engine/core/data_file.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/static_scenery.h"
#include "modes/hide_and_seek/level_grid.h"
#include "modes/hide_and_seek/view/coin_view.h"
#include "modes/hide_and_seek/view/door_view.h"
#include "modes/hide_and_seek/view/level_root.h"
#include "ui/audio/audio_asset.h"

namespace bonko::HideAndSeek {
namespace {

constexpr float kWallHeight = 1.7f;
constexpr float kWallRound = 0.1f;
constexpr float kFloorDepth = 0.4f;
/// The courses of a wall's bricks.
constexpr Vec2 kBrick{0.9f, 0.425f};
constexpr float kCoinHeight = 0.7f;
/// How far the backdrop's ground reaches beyond the maze: into the fog, so that the menu's wider view shows no
/// edge of it against the sky.
constexpr float kGroundMargin = 120;
/// The boards (or rows, or tiles) of the backdrop's ground.
constexpr Vec2 kBoard{1.6f, 6.4f};
/// How far the rug under the maze reaches beyond its outer walls.
constexpr float kRugMargin = 6;
/// Toys standing about the maze.
constexpr int kProps = 8;

struct Theme {
    std::string_view floor, floorPattern, wall, trim, ground, door;
    Color skyTop, skyHorizon;
    /// A model that stands about the maze, recoloured with the theme's colours.
    std::string_view prop;
    /// The lines on the backdrop's ground: boards of a floor, rows of a lawn.
    std::string_view groundPattern;
    /// The walls' darker tone, towards the floor.
    std::string_view wallShade;
};

Theme ThemeOf(const Json& level)
{
    return level["theme"].AsOneOf<Theme>(
        {{"nursery",
          {"cream", "pink+20/0.5", "sky", "cream", "wood", "coral", Color::Hex(0x8E6CF0), Color::Hex(0xFFE3F0),
           "models/hide_and_seek/block_tower", R"({"kind": "planks", "color": "wood-18/0.55", "width": 0.04})",
           "sky-25"}},
         {"garden",
          {"sun+45", "leaf+30/0.35", "leaf-10", "leaf+20", "leaf", "wood", Color::Hex(0x4DB8FF), Color::Hex(0xDFF7C8),
           "models/hide_and_seek/tree", R"({"kind": "stripes", "color": "leaf+12/0.5", "width": 0.5})", "leaf-35"}},
         {"kitchen",
          {"cream", "coral+10/0.45", "mint", "cream", "wood-10", "sun", Color::Hex(0x4DB8FF), Color::Hex(0xFFF6E3),
           "models/hide_and_seek/block_tower", R"({"kind": "planks", "color": "wood-28/0.55", "width": 0.04})",
           "mint-25"}},
         {"playroom",
          {"grape+45", "grape+25/0.5", "sun", "cream", "pink+10", "mint", Color::Hex(0xFF9EC7), Color::Hex(0xFFF6E3),
           "models/hide_and_seek/block_tower", R"({"kind": "tiles", "color": "pink-8/0.5", "width": 0.04})",
           "sun-25"}}});
}

/// A box part as a model file has it; sharp unless rounded, and coarse, since the maze is seen from afar.
std::string BoxPart(Vec3 centre, Vec3 size, std::string_view color, float round = 0, std::string_view extra = {})
{
    return fmt::format(R"({{"shape": "box", "size": [{}, {}, {}], "position": [{}, {}, {}], "round": {},
                         "detail": 0.3, "color": "{}"{}}})",
                       size.x, size.y, size.z, centre.x, centre.y, centre.z, round, color, extra);
}

/// Runs of one kind of cell: along rows where two or more stand together, and the single ones left down columns.
std::vector<std::pair<IVec2, IVec2>> Runs(const LevelGrid& grid, const std::function<bool(char)>& of)
{
    std::vector<std::pair<IVec2, IVec2>> runs;
    std::vector<std::vector<bool>> taken(static_cast<size_t>(grid.Rows()),
                                         std::vector<bool>(static_cast<size_t>(grid.Columns())));
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Columns();) {
            int end = column;
            while (end < grid.Columns() && of(grid.Cell(end, row)))
                ++end;
            if (end - column >= 2) {
                runs.push_back({{column, row}, {end - 1, row}});
                for (int at = column; at < end; ++at)
                    taken[static_cast<size_t>(row)][static_cast<size_t>(at)] = true;
            }
            column = std::max(end, column + 1);
        }
    for (int column = 0; column < grid.Columns(); ++column)
        for (int row = 0; row < grid.Rows();) {
            const auto free = [&](int at) {
                return at < grid.Rows() && of(grid.Cell(column, at)) &&
                       !taken[static_cast<size_t>(at)][static_cast<size_t>(column)];
            };
            int end = row;
            while (free(end))
                ++end;
            if (end > row)
                runs.push_back({{column, row}, {column, end - 1}});
            row = std::max(end, row + 1);
        }
    return runs;
}

/// The world box of a run of cells, from `bottom` to `top`.
std::pair<Vec3, Vec3> RunBox(const LevelGrid& grid, const std::pair<IVec2, IVec2>& run, float bottom, float top)
{
    const Vec3 a = grid.CellCentre(run.first.x, run.first.y);
    const Vec3 b = grid.CellCentre(run.second.x, run.second.y);
    const Vec3 centre{(a.x + b.x) / 2, (bottom + top) / 2, (a.z + b.z) / 2};
    const Vec3 size{std::abs(a.x - b.x) + grid.cell, top - bottom, std::abs(a.z - b.z) + grid.cell};
    return {centre, size};
}

void BuildMaze(Object& maze, const LevelGrid& grid, const Theme& theme)
{
    maze.Add<NavMeshSurface>();
    StaticScenery scenery;
    std::string parts = "[";
    const auto add = [&parts](const std::string& part) { parts += (parts.size() > 1 ? "," : "") + part; };
    const std::string floorLook =
        fmt::format(R"(, "pattern": {{"kind": "checker", "color": "{}"}}, "tileSize": [{}, {}])", theme.floorPattern,
                    2 * grid.cell, 2 * grid.cell);
    for (const auto& run : Runs(grid, [](char cell) { return cell != ' '; })) {
        const auto [centre, size] = RunBox(grid, run, -kFloorDepth, 0);
        maze.AddChild("floor", centre).Add<BoxCollider>(size);
        add(BoxPart(centre + Vec3(0, -0.02f, 0), size + Vec3(0.04f, 0, 0.04f), theme.floor, 0,
                    floorLook + R"(, "outline": 0)"));
    }
    // Toy bricks: courses on the sides, darker towards the floor, and a studded cap. All in the colouring, none in
    // triangles: a soft shadow at the foot of each run would cost more than the rest of the maze.
    const std::string wallLook = fmt::format(
        R"(, "pattern": {{"kind": "tiles", "color": "{0}/0.55", "width": 0.06}}, "tileSize": [{1}, {2}],
           "gradient": {{"to": "{0}", "axis": "-y"}})",
        theme.wallShade, kBrick.x, kBrick.y);
    const std::string capLook = fmt::format(
        R"(, "pattern": {{"kind": "dots", "color": "{}/0.22", "width": 0.55}}, "tileSize": [0.85, 0.85])", theme.wall);
    for (const auto& run : Runs(grid, [](char cell) { return cell == '#'; })) {
        const auto [centre, size] = RunBox(grid, run, 0, kWallHeight);
        maze.AddChild("wall", centre).Add<BoxCollider>(size);
        add(BoxPart(centre, size - Vec3(0.06f, 0, 0.06f), theme.wall, kWallRound, wallLook));
        add(BoxPart(centre + Vec3(0, kWallHeight / 2 + 0.06f, 0), Vec3(size.x, 0.16f, size.z), theme.trim, 0, capLook));
    }
    parts += "]";
    scenery.AddParts(Json::Parse(parts, "the maze"));
    scenery.Build(maze, "scenery");
}

/// A door turns to span its passage: across x between walls above and below it, else across z.
void BuildDoor(Object& level, const LevelGrid& grid, IVec2 cell, const Theme& theme)
{
    const bool passageAlongX = grid.Cell(cell.x, cell.y - 1) == '#' && grid.Cell(cell.x, cell.y + 1) == '#';
    const Vec3 centre = grid.CellCentre(cell.x, cell.y);
    const float half = grid.cell / 2;
    Object& door = level.AddChild("door");
    door.SetPosition(passageAlongX ? centre + Vec3(0, 0, -half) : centre + Vec3(-half, 0, 0));
    door.SetEulerAngles({0, passageAlongX ? -90.0f : 0.0f, 0});
    auto& view = door.Add<DoorView>();
    level.Require<LevelRoot>().view.Doors.emplace_back(view);
    Object& panel = door.AddChild("panel");
    auto& box = panel.Add<BoxCollider>(Vec3(grid.cell, 1.4f, 0.3f), Vec3(half, 0.8f, 0));
    box.isTrigger = true;
    view._box = box;
    PlaceModel(panel, "models/hide_and_seek/door",
               {.scale = Vec3(grid.cell / 2, 1, 1), .recolor = {{"paint", std::string(theme.door)}}});
}

void BuildCoin(Object& level, const LevelGrid& grid, IVec2 cell)
{
    Object& coin = level.AddChild("coin", grid.CellCentre(cell.x, cell.y) + Vec3(0, kCoinHeight, 0));
    AttachModel(coin, *Model::Get("models/hide_and_seek/coin"));
    auto& view = coin.Add<CoinView>();
    view.collectSfx = LoadSound("sounds/ui/coin");
    level.Require<LevelRoot>().Coins.emplace_back(view);
}

void BuildBackdrop(Scene& scene, const LevelGrid& grid, const Theme& theme)
{
    Object& backdrop = scene.Create("backdrop");
    const Vec4 bounds = grid.Bounds();
    const Vec2 size{bounds.z - bounds.x + 2 * kGroundMargin, bounds.w - bounds.y + 2 * kGroundMargin};
    StaticScenery scenery(200);
    const std::string groundLook =
        fmt::format(R"(, "outline": 0, "pattern": {}, "tileSize": [{}, {}])", theme.groundPattern, kBoard.x, kBoard.y);
    const std::string ground = BoxPart({0, -0.6f, 0}, {size.x, 0.4f, size.y}, theme.ground, 0, groundLook);
    // A striped rug that the maze stands on. The bounds hold the floor's cells, not the walls around them.
    const Vec3 rugCentre{(bounds.x + bounds.z) / 2, -0.39f, (bounds.y + bounds.w) / 2};
    const Vec2 rugSize = Vec2(bounds.z - bounds.x, bounds.w - bounds.y) + 2 * (grid.cell + kRugMargin);
    const std::string rugLook = fmt::format(
        R"(, "outline": 0, "pattern": {{"kind": "stripes", "color": "{}/0.3", "width": 0.5}}, "tileSize": [0.9, 0.9])",
        theme.door);
    const std::string rug =
        BoxPart(rugCentre, {rugSize.x, 0.02f, rugSize.y}, fmt::format("{}+40", theme.door), 0, rugLook);
    scenery.AddParts(Json::Parse(fmt::format("[{}, {}]", ground, rug), "the ground"));
    // Props in a ring about the maze, clear of its walls.
    const Vec2 half{(bounds.z - bounds.x) / 2 + 4, (bounds.w - bounds.y) / 2 + 4};
    for (int index = 0; index < kProps; ++index) {
        const float angle = (static_cast<float>(index) + 0.5f) * 6.2832f / kProps;
        const Vec2 at{std::sin(angle) * half.x * 1.15f, std::cos(angle) * half.y * 1.15f};
        scenery.Add(theme.prop, {.position = {at.x, 0, at.y},
                                 .rotation = {0, static_cast<float>(index) * 47.0f, 0},
                                 .recolor = {{"paint", std::string(index % 2 ? theme.wall : theme.door)}}});
    }
    scenery.Build(backdrop, "ground");

    auto& air = backdrop.Add<Environment>();
    air.sky = {.top = theme.skyTop, .horizon = theme.skyHorizon, .bottom = theme.skyHorizon};
    air.sky.fixedToScreen = true;
    air.fog = true;
    air.fogStart = 45;
    air.fogEnd = 110;
    Object& sun = backdrop.AddChild("sun");
    sun.LookAt({-0.35f, -1, 0.5f});
    sun.Add<Light>().intensity = 1;
}

std::string PathOf(int number)
{
    return fmt::format("hide_and_seek/levels/{}", number);
}

}

void BuildLevelScene(Scene& scene, int number)
{
    const LevelGrid grid = LevelGrid::Read(DataFile::Read(PathOf(number)));
    const Theme theme = ThemeOf(DataFile::Read(PathOf(number)));
    Object& level = scene.Create("LevelView");
    auto& root = level.Add<LevelRoot>();
    root.Duration = grid.duration;
    BuildMaze(level.AddChild("maze"), grid, theme);
    for (size_t index = 0; index < grid.spawns.size(); ++index) {
        const IVec2 cell = grid.spawns[index];
        Object& point = level.AddChild(fmt::format("spawn_{}", index), grid.CellCentre(cell.x, cell.y));
        // Each faces away from the middle, where the seeker stands.
        const Vec3 at = point.position();
        point.SetEulerAngles({0, std::atan2(at.x, at.z) * 57.29578f, 0});
        root.listCharacterPoint.emplace_back(point);
    }
    for (const IVec2 cell : grid.doors)
        BuildDoor(level, grid, cell, theme);
    for (const IVec2 cell : grid.coins)
        BuildCoin(level, grid, cell);
    BuildBackdrop(scene, grid, theme);
}

}

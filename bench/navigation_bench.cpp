/*
 * Times navigation and path queries without a world: baking a mesh from a maze, finding a path
 * across that maze, and finding the closest distance on a long curve. Maze makes the floor plan
 * for the first two, and the path benchmark bakes it once, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/paths/bezier_path.h"

namespace bonko {
namespace {

constexpr int kMazeCells = 30;
constexpr float kCellSize = 2;

Footprint Square(Vec2 corner, float side)
{
    // The corners go round the square in order: for side s, (0,0), (s,0), (s,s), (0,s) from the
    // given corner.
    return {corner, corner + Vec2{side, 0}, corner + side, corner + Vec2{0, side}};
}

/// A pillar at every second cell, and a wall from each pillar to one of two neighbours.
FloorPlan Maze()
{
    FloorPlan plan{.floors = {Square({0, 0}, kMazeCells * kCellSize)}};
    RandomGenerator random;
    // Pillars stand where x and z are both odd, and a wall has exactly one odd coordinate, so
    // cells with two even coordinates stay open.
    for (int x = 1; x < kMazeCells; x += 2) {
        for (int z = 1; z < kMazeCells; z += 2) {
            const Vec2 neighbour = random.Range(0, 2) ? Vec2(x + 1, z) : Vec2(x, z + 1);
            plan.obstacles.push_back(Square(Vec2(x, z) * kCellSize, kCellSize));
            plan.obstacles.push_back(Square(neighbour * kCellSize, kCellSize));
        }
    }
    return plan;
}

void BakeMaze(benchmark::State& state)
{
    const FloorPlan plan = Maze();
    for (auto _ : state)
        benchmark::DoNotOptimize(NavMesh::Bake(plan));
    state.SetLabel("budget 50 ms");
}
BENCHMARK(BakeMaze)->Unit(benchmark::kMillisecond);

void FindPathAcrossMaze(benchmark::State& state)
{
    const auto mesh = NavMesh::Bake(Maze());
    const NavMesh::Location start = mesh->Nearest({1, 0, 1});
    // The start lies in cell 0,0 and the goal in cell 28,28. Both are even, so no obstacle covers
    // them.
    for (auto _ : state)
        benchmark::DoNotOptimize(mesh->FindPath(start, {57, 0, 57}));
}
BENCHMARK(FindPathAcrossMaze)->Unit(benchmark::kMicrosecond);

void ClosestDistanceOnALongTrack(benchmark::State& state)
{
    std::vector<Vec3> points;
    // Makes 100 points, up to z 2475, on a winding track that falls by 1 in 10.
    for (float z = 0; z < 2500; z += 25)
        points.emplace_back(60 * std::sin(z / 80), -z / 10, z);
    const BezierPath path{points};
    for (auto _ : state)
        benchmark::DoNotOptimize(path.ClosestDistance({10, -100, 1200}));
}
BENCHMARK(ClosestDistanceOnALongTrack)->Unit(benchmark::kMicrosecond);

}
}

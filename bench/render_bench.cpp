/*
 * Measures three costs of models: drawing a furnished room with and without motion blur, loading
 * one model from its file, and joining twenty copies of a model into static scenery. Each
 * benchmark registers the fixtures folder before it asks for a model and shuts the application
 * down at the end. Just the room needs a display and a renderer, which render offscreen.
 */
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/motion_blur.h"
#include "engine/render/renderer.h"
#include "engine/render/static_scenery.h"

#include <benchmark/benchmark.h>

namespace bonko {
namespace {

void AddFixtures()
{
    Resources::AddFolder(ProgramFolder() / "fixtures/render");
}

/// The rasteriser works on threads of its own, so this one is timed by the wall clock.
void DrawRoom(benchmark::State& state, bool motionBlur)
{
    {
        AddFixtures();
        // Display and renderer live in the inner block so that they are gone before
        // Application::Shutdown.
        Display display({.offscreen = true});
        Renderer renderer(display);
        Object& room = Object::Create("room");
        PlaceModel(room, "models/showroom");
        PlaceModel(room, "models/bonko", {.rotation = {0, 180, 0}});
        Object& eye = room.AddChild("camera", {0, 2.2f, -6});
        eye.LookAt({0, 1.2f, 0});
        eye.Add<Camera>().fieldOfView = 42;
        // The component is added in both variants and merely switched, so the two scenes differ in
        // nothing else.
        eye.Add<MotionBlur>().SetEnabled(motionBlur);

        // The first frame compiles the shaders.
        renderer.Draw();
        for (auto _ : state)
            renderer.Draw();
        state.counters["drawCalls"] = renderer.stats().drawCalls;
        state.counters["triangles"] = renderer.stats().triangles;
        state.SetLabel("budget 12 ms");
    }
    Application::Shutdown();
}
// The CPU column covers the threads of the whole process, while real time decides how many
// iterations run.
BENCHMARK_CAPTURE(DrawRoom, sharp, false)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawRoom, blurred, true)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void ReadHeroModel(benchmark::State& state)
{
    AddFixtures();
    // Kept in a variable because the search returns an iterator into it; on a temporary that
    // iterator would dangle.
    const std::vector<AssetFile> files = Resources::Files();
    // The result is dereferenced unchecked, so the fixtures must contain this name.
    const AssetFile hero = *std::ranges::find(files, "models/bonko.model.json", &AssetFile::name);
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::Load(hero));
    state.SetLabel("budget 10 ms");
    Application::Shutdown();
}
BENCHMARK(ReadHeroModel)->Unit(benchmark::kMillisecond);

void WeldScenery(benchmark::State& state)
{
    AddFixtures();
    Object& level = Object::Create("level");
    for (auto _ : state) {
        // Each iteration starts from empty scenery and adds twenty rooms, 10 apart, at z 0 to 190.
        StaticScenery scenery;
        for (int i = 0; i < 20; ++i)
            scenery.Add("models/showroom", {.position = {0, 0, i * 10}});
        benchmark::DoNotOptimize(&scenery.Build(level, "scenery"));
    }
    state.SetLabel("budget 30 ms");
    Application::Shutdown();
}
// The number of iterations is fixed, as they all build into the same level and the loop removes
// nothing from it.
BENCHMARK(WeldScenery)->Unit(benchmark::kMillisecond)->Iterations(10);

}
}

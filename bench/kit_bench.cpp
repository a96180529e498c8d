/*
 * Draws a screen of 200 kit widgets to an offscreen display and reports the time, draw calls and
 * triangles of a draw. AddWidget cycles through five kinds, so the screen holds 40 of each. Three
 * untimed frames come between building the screen and the timed loop, which calls Draw alone and
 * leaves the world unchanged.
 */
#include "content/kit/kit.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"

#include <benchmark/benchmark.h>

namespace bonko {
namespace {

using kit::Tone;

constexpr int kWidgets = 200;

/// One of the kit's everyday widgets, by turns.
void AddWidget(Object& grid, int index)
{
    const std::string name = fmt::format("widget_{}", index);
    // Widget 7, for example, leaves 2 and becomes a price button that reads 70.
    switch (index % 5) {
    case 0: kit::Button(grid, name, "Play", Tone::Mint, "play"); break;
    case 1: kit::RoundButton(grid, name, "settings", Tone::Sky); break;
    case 2: kit::PriceButton(grid, name, std::to_string(index * 10)); break;
    case 3: kit::Counter(grid, name, "coin", std::to_string(index)); break;
    // The badge is put on the icon button, so two widgets share one place in the grid.
    default: kit::Badge(kit::IconButton(grid, name, "gem", Tone::Sun), "badge", "3"); break;
    }
}

/// A screen of 200 kit widgets on a backdrop, drawn by the real renderer.
void KitScreenDraw(benchmark::State& state)
{
    {
        // The inner block destroys the renderer and then the display before the application shuts
        // down.
        Display display({.offscreen = true});
        Renderer renderer(display);
        Object& root = Object::Create("screen");
        kit::Picture(kit::FullScreen(root), "background").Fill().Tint(kit::ColorOf(Tone::Cream));
        const auto grid = kit::Grid(kit::SafeContent(root), "grid", 10, {100, 84}, 4);
        for (int index = 0; index < kWidgets; ++index)
            AddWidget(grid, index);
        // The first frames lay it out, fill the atlas and compile the shaders.
        for (int frame = 0; frame < 3; ++frame)
            RunFrame(1.0 / 60);
        for (auto _ : state)
            renderer.Draw();
        // Read after the loop, so these describe the last draw and are not sums.
        state.counters["drawCalls"] = renderer.stats().drawCalls;
        state.counters["triangles"] = renderer.stats().triangles;
        state.SetLabel("at most 10 drawCalls");
    }
    Application::Shutdown();
}
BENCHMARK(KitScreenDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}
}

/*
 * Splits the cost of one busy GUI screen into parts: an idle frame, a frame with forced layout, a
 * pointer hit test, the building of overlay geometry and a real draw. These five each make their
 * own BusyScreen, whose constructor settles the screen with one frame and whose destructor shuts
 * the application down. The glyph benchmark needs no screen and works on a font directly.
 */
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/gui/canvas.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid_layout.h"
#include "engine/gui/pointer/raycast.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/font.h"
#include "engine/platform/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

#include <benchmark/benchmark.h>

namespace bonko {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

/// A grid of 200 buttons, each with a sliced plate, an icon and an outlined number.
class BusyScreen {
public:
    BusyScreen()
    {
        grid.cellSize = {106, 94};
        const auto icons = Resources::LoadAll<Sprite>("icons");
        for (size_t i = 0; i < 200; ++i) {
            Object& button = canvas.object().AddChild("button");
            button.Add<Image>().sprite = Resources::Require<Sprite>("kit/button_mint");
            button.Add<Button>();
            Image& icon = button.AddChild("icon").Add<Image>();
            // Icons repeat once the folder runs out. The folder must hold at least one sprite, as
            // the index is taken modulo their number.
            icon.sprite = icons[i % icons.size()];
            icon.rectTransform().Place({0.5f, 1}, {0, 0}, {56, 56});
            Label& label = button.AddChild("label").Add<Label>();
            label.SetStyle({.typeface = Typeface::Title, .alignment = Alignment::Bottom, .outlineWidth = 0.12f});
            label.SetText(std::to_string(i));
        }
        // The raycast and geometry benchmarks run no frame of their own, so they depend on this
        // one to lay the screen out.
        RunFrame(kFrameSeconds);
    }
    ~BusyScreen() { Application::Shutdown(); }

    // Must stay above grid, whose initialiser uses it. Both are references, so a const BusyScreen
    // still lets a benchmark change the components behind them.
    Canvas& canvas = Object::Create("canvas").Add<Canvas>();
    GridLayout& grid = canvas.object().Add<GridLayout>();
};

void GuiIdleFrame(benchmark::State& state)
{
    const BusyScreen screen;
    for (auto _ : state)
        RunFrame(kFrameSeconds);
}
BENCHMARK(GuiIdleFrame)->Unit(benchmark::kMicrosecond);

void GuiLayoutFrame(benchmark::State& state)
{
    const BusyScreen screen;
    for (auto _ : state) {
        // Marked again in every iteration, as a frame that has done the layout would leave the
        // next one idle.
        screen.grid.MarkLayoutDirty();
        RunFrame(kFrameSeconds);
    }
}
BENCHMARK(GuiLayoutFrame)->Unit(benchmark::kMicrosecond);

void GuiRaycastAll(benchmark::State& state)
{
    const BusyScreen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(GuiRaycast::All({500, 900}));
}
BENCHMARK(GuiRaycastAll)->Unit(benchmark::kMicrosecond);

void GuiBuildGeometry(benchmark::State& state)
{
    const BusyScreen screen;
    for (auto _ : state) {
        // A new list each time, so geometry does not pile up from one iteration to the next.
        OverlayList list;
        screen.canvas.DrawOverlay(list);
    }
}
BENCHMARK(GuiBuildGeometry)->Unit(benchmark::kMicrosecond);

void GuiDraw(benchmark::State& state)
{
    // Declared first so that it is destroyed last: the renderer goes, then the screen with the
    // application, then the display.
    Display display({.offscreen = true});
    const BusyScreen screen;
    Renderer renderer(display);
    // An untimed draw takes the costs of the first frame out of the average.
    renderer.Draw();
    for (auto _ : state)
        renderer.Draw();
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
    state.SetLabel("at most 10 drawCalls");
}
// Real time is used because work done on other threads would not show in this thread's CPU time.
BENCHMARK(GuiDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What the first showing of 26 letters costs.
void GuiMakeGlyphs(benchmark::State& state)
{
    for (auto _ : state) {
        // Made anew in each iteration, so constructing the font is part of the time.
        const Font font(Typeface::Title);
        for (char32_t letter = 'a'; letter <= 'z'; ++letter)
            benchmark::DoNotOptimize(font.Field(font.Find(letter).index).width);
    }
}
BENCHMARK(GuiMakeGlyphs)->Unit(benchmark::kMillisecond);

}
}

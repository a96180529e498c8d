/*
 * Measures a frame of a scrolling list at 100 and at 10,000 rows, so that the two results can be
 * compared. The setup gives the adapter its view, cell template and callback, then the number of
 * cells; the loop moves the content and runs a frame.
 */
#include <benchmark/benchmark.h>

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/scenes.h"
#include "engine/gui/canvas.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "ui/tabs/scroll_view_adapter.h"

namespace bonko {
namespace {

/// A whole frame of a full-screen list that moves by a row every frame. Neither the time nor the number of objects
/// should grow with the list.
void RecyclingListFrame(benchmark::State& state)
{
    Object& list = Object::Create("list");
    list.Add<Canvas>();
    auto& view = list.Add<ScrollView>();
    view.content = AddRect(list, "content");
    auto& adapter = list.Add<ScrollViewAdapter>();
    adapter.m_scrollRect = view;
    adapter.m_cellTemplate = Prefab<>("cell", [](Object& cell) { cell.Add<Label>(); });
    adapter.m_SetCellValue.Add(list,
                               [](Object& cell, int index) { cell.Require<Label>().SetText(std::to_string(index)); });
    // The argument counts rows, so it is multiplied by the columns to give cells.
    adapter.SetTotalCell(int(state.range(0)) * adapter.m_columnCount);

    // The distance the content can travel. It relies on SetTotalCell having sized the content
    // already, as no frame has run yet.
    const float length = view.content->size().y - view.viewRect().size().y;
    float scrolled = 0;
    for (auto _ : state) {
        scrolled = Repeat(scrolled + adapter.m_cellSize.y, 2 * length);
        // Folds the running distance into a trip down and back, without a jump at the end: with a
        // length of 1000, both 900 and 1100 give position 900.
        view.content->SetAnchoredPosition({0, length - std::abs(scrolled - length)});
        RunFrame(1.0 / 60);
    }
    state.counters["objects"] = Scenes::objectCount();
    state.SetLabel("budget 0.1 ms");
    Application::Shutdown();
}
BENCHMARK(RecyclingListFrame)->Arg(100)->Arg(10'000);

}
}

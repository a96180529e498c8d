/*
 * Gives a window's canvas its sorting order just before the window opens.
 * ApplyWindowSortingBeforeOpen finds the canvas, JoinBand enters it in a globally kept band, and
 * Restack renumbers that band's open canvases from the layer's start order with the opening one on
 * top. If the sorting database can't be had, the canvas still joins its band but keeps the order
 * it has.
 */
#include "base/global.h"
#include "engine/core/object.h"
#include "engine/gui/canvas.h"
#include "ui/window/window.h"
#include "ui/window/window_sorting_database.h"

namespace bonko::inline Vorlan::inline WindowSystem {

namespace {

using Band = std::vector<Ref<Canvas>>;

/// Every canvas that has been sorted, by render mode, engine sorting layer and window layer id.
struct WindowBands {
    std::map<std::tuple<RenderMode, SortingLayer, int>, Band> bands;
};

Band& JoinBand(Canvas& canvas, int layerId)
{
    const RenderMode mode = Window::GetCanvasRenderMode(canvas);
    // Overlay canvases share one band per window layer, whatever engine layer they are set to.
    const SortingLayer engineLayer =
        mode == RenderMode::ScreenSpaceOverlay ? SortingLayer::Default : canvas.sortingLayer;
    Band& band = Global<WindowBands>().bands[{mode, engineLayer, layerId}];
    // Membership is refreshed here: a canvas whose effective mode has changed since it joined no
    // longer counts in this band.
    std::erase_if(band,
                  [mode](const Ref<Canvas>& other) { return !other || Window::GetCanvasRenderMode(*other) != mode; });
    if (std::ranges::find(band, Ref<Canvas>(canvas)) == band.end())
        band.push_back(canvas);
    return band;
}

/// Packs the band's other open canvases from `start`, in their present order, and puts `top` just above them.
void Restack(Band band, Canvas& top, int start)
{
    // The band came by value, so closed canvases are dropped from this copy alone and remain
    // members for later.
    std::erase_if(band,
                  [&top](const Ref<Canvas>& other) { return other.get() == &top || !other->object().activeSelf(); });
    std::ranges::stable_sort(band, {}, [](const Ref<Canvas>& canvas) { return canvas->sortingOrder; });
    int next = start;
    // A canvas under an inactive parent uses up no number: with start 25 and the second of three
    // hidden that way, they get 25, 25 and 26, and `top` gets 27.
    for (const Ref<Canvas>& canvas : band)
        canvas->sortingOrder = canvas->object().activeInHierarchy() ? next++ : start;
    top.sortingOrder = next;
}

}

RenderMode Window::GetCanvasRenderMode(const Canvas& canvas)
{
    switch (canvas.renderMode) {
    case RenderMode::ScreenSpaceOverlay:
    case RenderMode::WorldSpace: return canvas.renderMode;
    case RenderMode::ScreenSpaceCamera:
        return canvas.worldCamera ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
    }
    Log::Error("Haven't programmed for this render mode yet: {}", static_cast<int>(canvas.renderMode));
    return RenderMode::ScreenSpaceOverlay;
}

void Window::ApplyWindowSortingBeforeOpen()
{
    if (!sortingConfig.useWindowSorting)
        return;
    if (!std::exchange(isTryGetCanvas, true))
        canvasOfThis = object().Get<Canvas>();
    if (!canvasOfThis || !(canvasOfThis->isRootCanvas() || canvasOfThis->overrideSorting))
        return;

    const int layerId = sortingConfig.windowSortingLayerId;
    const Band& band = JoinBand(*canvasOfThis, layerId);
    if (const auto database = WindowSortingDatabase::Instance())
        Restack(band, *canvasOfThis, database->GetStartOrderInLayer(layerId));
}

}

/*
 * Sends a value flying across the screen as a burst of cells, each carrying a share of it. Play
 * packs its arguments into a Burst, and RunBurst makes the cells, waits for them and reports the
 * end. Each cell scatters, rests, flies to the target and then reports its share. The waiting
 * routine and the cells are tied by a shared counter of cells still under way, which outlives the
 * effect if that is destroyed first.
 */
#include "ui/widgets/emission_and_fly_effect_ui.h"

#include "base/random.h"
#include "engine/core/time.h"
#include "engine/gui/label.h"
#include "engine/gui/projection.h"
#include "engine/tween/tween.h"
#include "reactive/vorlan_rx.h"
#include "ui/audio/audio_asset.h"

namespace bonko::inline Vorlan::inline UI {

// Held by value, because the routine goes on after the call to Play has returned.
struct EmissionAndFlyEffectUI::Burst {
    Ref<Camera> fromCamera;
    Vec3 fromPoint;
    Ref<Camera> toCamera;
    Vec3 toPoint;
    std::int64_t totalCellValue;
    int maxCell;
    CellFinished onCellFinished;
    Finished onFinished;
};

void EmissionAndFlyEffectUI::OnAttach()
{
    cellContainer = RectOf(object());
}

void EmissionAndFlyEffectUI::Play(Ref<Camera> canvasCameraOfEmissionWorldPoint, Vec3 emissionWorldPoint,
                                  Ref<Camera> canvasCameraOfDestFlyWorldPoint, Vec3 destFlyWorldPoint,
                                  std::int64_t totalCellValue, int maxCell, CellFinished onCellFinished,
                                  Finished onFinished)
{
    // With nothing to send, the end is reported at once, inside the call.
    if (maxCell == 0 || totalCellValue == 0) {
        if (onFinished)
            onFinished();
        return;
    }
    VorlanRx::RunRoutine(
        RunBurst(this, {canvasCameraOfEmissionWorldPoint, emissionWorldPoint, canvasCameraOfDestFlyWorldPoint,
                        destFlyWorldPoint, totalCellValue, maxCell, std::move(onCellFinished), std::move(onFinished)}));
}

void EmissionAndFlyEffectUI::Play(const Object& emissionPoint, const Object& destFlyPoint, std::int64_t totalCellValue,
                                  int maxCell, CellFinished onCellFinished, Finished onFinished)
{
    Play(GetCanvasCamera(emissionPoint), emissionPoint.position(), GetCanvasCamera(destFlyPoint),
         destFlyPoint.position(), totalCellValue, maxCell, std::move(onCellFinished), std::move(onFinished));
}

void EmissionAndFlyEffectUI::Play(const Object& emissionPoint, const Object& destFlyPoint, std::int64_t totalCellValue,
                                  CellFinished onCellFinished, Finished onFinished)
{
    Play(emissionPoint, destFlyPoint, totalCellValue, defaultMaxCell, std::move(onCellFinished), std::move(onFinished));
}

void EmissionAndFlyEffectUI::Play(const Object& emissionPoint, const Object& destFlyPoint, std::int64_t totalCellValue,
                                  Ref<Label> textValue, std::int64_t fromValue, CellFinished onCellFinished,
                                  Finished onFinished)
{
    const auto show = Owned(textValue, [textValue](std::int64_t value) { textValue->SetText(std::to_string(value)); });
    const auto count = [show = show, onCellFinished,
                        shown = std::make_shared<std::int64_t>(fromValue)](std::int64_t cellValue) mutable {
        show(*shown += cellValue);
        if (onCellFinished)
            onCellFinished(cellValue);
    };
    // From 100 with 10 in three cells, the label shows 103, 106 and 110, and the end writes 110
    // again.
    const auto finish = [show = show, onFinished, target = fromValue + totalCellValue]() mutable {
        show(target);
        if (onFinished)
            onFinished();
    };
    Play(emissionPoint, destFlyPoint, totalCellValue, count, finish);
}

Ref<Camera> EmissionAndFlyEffectUI::GetCanvasCamera(const Object& object)
{
    return CanvasCameraOf(object);
}

Vec3 EmissionAndFlyEffectUI::ConvertWorldPointToLocalPointInCellContainer(Ref<Camera> camera, Vec3 worldPoint) const
{
    return {cellContainer->ScreenToLocal(WorldToScreen(camera, worldPoint)), 0};
}

Vec2 EmissionAndFlyEffectUI::RandomEmissionOffset() const
{
    const float length = Random().Range(minEmissionRadius, maxEmissionRadius);
    // The direction is normalized, so the distance comes from the length alone and stays between
    // the two radii.
    return length * Normalized(Random().InsideUnitCircle());
}

Ref<Object> EmissionAndFlyEffectUI::CreateCell()
{
    return Instantiate(cellTemplate);
}

Routine EmissionAndFlyEffectUI::RunBurst(Ref<EmissionAndFlyEffectUI> effect, Burst burst)
{
    // A burst that was asked for before the runtime existed starts late.
    if (!effect)
        co_return;

    const auto counter = std::make_shared<RefInt>();
    const std::vector<Ref<Object>> cells = effect->EmitCells(burst, counter);
    if (effect->emissionSfx)
        AudioAssetExtension::Play(effect->emissionSfx);

    const auto exists = [](const Ref<Object>& cell) { return bool(cell); };
    // A cell destroyed in flight never lowers the counter, so the wait also ends once no cell
    // exists. In that case the counter is still above zero and onFinished is not called.
    co_await WaitUntil{[&] { return counter->value <= 0 || std::ranges::none_of(cells, exists); }};
    if (effect && counter->value <= 0 && burst.onFinished)
        burst.onFinished();
}

std::vector<Ref<Object>> EmissionAndFlyEffectUI::EmitCells(const Burst& burst, const std::shared_ptr<RefInt>& counter)
{
    // Both points go through their own camera to the screen and then into the container, so they
    // may belong to different canvases. They are converted once, and the target does not follow an
    // object that moves later.
    const Vec3 from = ConvertWorldPointToLocalPointInCellContainer(burst.fromCamera, burst.fromPoint);
    const Vec3 to = ConvertWorldPointToLocalPointInCellContainer(burst.toCamera, burst.toPoint);
    const std::int64_t total = burst.totalCellValue;
    // No more cells than units, so each carries at least 1: a total of 3 with a maximum of 10
    // makes three cells. A negative total or maximum gives none, and the loop with its division is
    // not entered.
    const int count = int(std::max<std::int64_t>(0, std::min<std::int64_t>(burst.maxCell, total)));

    std::vector<Ref<Object>> cells;
    for (int i = 0; i < count; ++i) {
        Object& cell = *cells.emplace_back(CreateCell());
        // The parent comes first, since the position and scale set next are relative to it.
        cell.SetParent(cellContainer->object(), Keep::LocalPose);
        cell.SetLocalPosition(from);
        cell.SetLocalScale(1);
        cell.SetActive(true);
        // The last cell takes the remainder, so the shares add up to the total: 10 in three cells
        // is 3, 3 and 4.
        const std::int64_t value = total / count + (i == count - 1 ? total % count : 0);
        TweenCell(cell, count, i, value, to, burst.onCellFinished, counter);
    }
    return cells;
}

void EmissionAndFlyEffectUI::TweenCell(Object& cell, int cellCount, int cellIndex, std::int64_t cellValue,
                                       Vec3 localDestFlyPoint, const CellFinished& onCellFinished,
                                       const std::shared_ptr<RefInt>& counter)
{
    // Counted before the tween exists, and lowered once in land.
    ++counter->value;
    const Vec3 scattered(Vec2(cell.localPosition()) + RandomEmissionOffset(), 0);
    // The delay is spread over the gaps between cells: 0.4 seconds over five cells is 0.1 each,
    // and the last leaves 0.4 after the first. A single cell has no gap to divide by.
    const float stagger = cellCount > 1 ? totalDelayFlyBetweenCell / float(cellCount - 1) : 0;

    // Holds references that can be tested, since the effect may be destroyed before the cell
    // lands. The cell is still removed and counted then, but without callback or sound.
    const auto land = [effect = Ref<EmissionAndFlyEffectUI>(this), landed = Ref<Object>(cell), cellValue,
                       onCellFinished, counter] {
        Destroy(landed);
        // Guarded, so a callback that throws cannot keep the counter from falling and leave the
        // burst unfinished. It runs before the counter falls, so the last share is reported ahead
        // of onFinished.
        if (effect && onCellFinished)
            Guarded([&] { onCellFinished(cellValue); });
        --counter->value;
        if (effect)
            effect->PlayLandingSound();
    };
    tween::Sequence(cell)
        .Append(tween::LocalMove(cell, scattered, emissionDuration).SetEase(emissionEase))
        .AppendInterval(stagger * float(cellIndex) + delayFlyFromEmission)
        .Append(tween::LocalMove(cell, localDestFlyPoint, flyDuration).SetEase(flyEase))
        .OnComplete(land);
}

void EmissionAndFlyEffectUI::PlayLandingSound()
{
    // Cells landing close together share one sound. The time moves on only when this test passes,
    // so a steady stream is still heard: with a rest of 0.1 seconds and a landing every 0.04,
    // every third one sounds.
    if (Time::realTime() - lastTimePlayCellFlyFinishedSfx < cellFlyFinishedSfxRestTime)
        return;
    lastTimePlayCellFlyFinishedSfx = Time::realTime();
    if (cellFlyFinishedSfx)
        AudioAssetExtension::Play(cellFlyFinishedSfx);
}

}

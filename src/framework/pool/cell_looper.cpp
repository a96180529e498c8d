/*
 * Keeps a deque of pooled cells from oldest to newest: cells are appended at the back, one fixed z
 * step apart, and recycled from the front. The pool has to be fetched before the first cell is
 * laid, as a null pool throws. Each new position derives from the last cell's local position,
 * while the tests against the target use world positions.
 */
#include "framework/pool/cell_looper.h"

#include "base/random.h"
#include "framework/pool/pool_manager.h"

namespace bonko {

void CellLooper::OnCreate()
{
    cellPool = PoolManager::GetOrCreatePool(cellTemplate, cellTemplate);
}

void CellLooper::OnFirstFrame()
{
    if (autoPrewarmOnStart)
        Prewarm();
}

void CellLooper::Prewarm()
{
    for (int laid = 0; laid < prewarmCellCount; ++laid)
        SpawnCell();
}

void CellLooper::ClearAndPrewarm()
{
    // The list is emptied before the cells go back, so Prewarm finds no last cell and starts again
    // at the local origin.
    for (const Ref<Object>& cell : std::exchange(listCell, {}))
        cellPool.PutIn(cell);
    Prewarm();
}

void CellLooper::SpawnMore_DependTargetPoint(Vec3 target)
{
    // The distance test below reads back(), which needs at least one cell.
    if (listCell.empty())
        SpawnCell();
    if (glm::distance(target, listCell.back()->position()) < distanceFromTargetPointToSpawnMore)
        SpawnCell();
}

void CellLooper::Destroy_DependTargetPoint(Vec3 target)
{
    // The last remaining cell is kept, since the next position is computed from it.
    if (listCell.size() < 2 || glm::distance(target, listCell.front()->position()) <= distanceFromTargetPointToDestroy)
        return;
    const Ref<Object> first = listCell.front();
    listCell.pop_front();
    cellPool.PutIn(first);
}

void CellLooper::SpawnMoreAndDestroy_DependTargetPoint(Vec3 target)
{
    SpawnMore_DependTargetPoint(target);
    Destroy_DependTargetPoint(target);
}

Ref<Object> CellLooper::GetCellNearestSmallerPos(Vec3 position) const
{
    // Cells are laid with growing z, so the first match from the newest end is the nearest one
    // below.
    const auto found = std::find_if(listCell.rbegin(), listCell.rend(),
                                    [&](const Ref<Object>& cell) { return cell->position().z < position.z; });
    return found == listCell.rend() ? nullptr : *found;
}

Ref<Object> CellLooper::GetCellNearestGreaterPos(Vec3 position) const
{
    const auto found =
        std::ranges::find_if(listCell, [&](const Ref<Object>& cell) { return cell->position().z > position.z; });
    return found == listCell.end() ? nullptr : *found;
}

void CellLooper::SpawnCell()
{
    // Computed before the push, while the back of the list is still the previous cell.
    const Vec3 localPosition = NextLocalPosition();
    Object& cell = *cellPool.GetOut(object());
    cell.SetLocalPosition(localPosition);
    listCell.push_back(cell);
    OnSpawnCell(cell);
}

Vec3 CellLooper::NextLocalPosition() const
{
    if (listCell.empty())
        return Vec3(0);
    const Vec3 last = listCell.back()->localPosition();
    const float wanted = Random().Range(-heightRandomRange / 2, heightRandomRange / 2);
    // The height drifts rather than jumps: with a last height of 2, a wanted height of -4 and a
    // maximum offset of 3, the new cell gets -1.
    return {0, MoveTowards(last.y, wanted, maxHeightOffsetWithPreviousCell), last.z + cellDistance};
}

}

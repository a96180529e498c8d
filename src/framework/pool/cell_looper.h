#pragma once

#include <deque>

#include "framework/pool/pool.h"

namespace bonko {

/// Lays an endless strip of pooled cells along its local z, ahead of a moving target, and recycles those behind it.
class CellLooper : public Component {
public:
    float CellDistance() const { return cellDistance; }

    /// Lays `prewarmCellCount` cells after the last one.
    void Prewarm();
    /// Starts the strip over from its origin.
    void ClearAndPrewarm();

    /// Each call adds, or recycles, at most one cell. The target is in world space.
    void SpawnMore_DependTargetPoint(Vec3 target);
    void Destroy_DependTargetPoint(Vec3 target);
    void SpawnMoreAndDestroy_DependTargetPoint(Vec3 target);

    /// The nearest cell whose world z is below, or above, the position's; none when there is no such cell.
    Ref<Object> GetCellNearestSmallerPos(Vec3 position) const;
    Ref<Object> GetCellNearestGreaterPos(Vec3 position) const;
    /// Oldest first.
    const std::deque<Ref<Object>>& ListCell() const { return listCell; }

    Prefab<> cellTemplate;
    int prewarmCellCount = 30;
    /// A cell is added while the last one is nearer to the target than this.
    float distanceFromTargetPointToSpawnMore = 75;
    /// The first cell is recycled once it is farther from the target than this.
    float distanceFromTargetPointToDestroy = 25;
    /// The width of the band of random heights around 0.
    float heightRandomRange = 10;
    float maxHeightOffsetWithPreviousCell = 3;
    float cellDistance = 5;
    bool autoPrewarmOnStart = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    /// After each cell is laid, new or recycled.
    virtual void OnSpawnCell(Object& /*cell*/) {}

private:
    void SpawnCell();
    Vec3 NextLocalPosition() const;

    Pool<> cellPool;
    /// Oldest first.
    std::deque<Ref<Object>> listCell;
};

}

#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/prefab.h"
#include "framework/pool/pool.h"
#include "modes/race/obstacle.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {

/// Lays rows of obstacles along its local z, each with a gap and a score trigger, ahead of a moving target, and
/// recycles those behind it. Rows span the road's width around x = 0.
class ObstacleSpawner : public Component {
public:
    struct ObstacleInfo {
        Ref<Obstacle> obstacle;
        Pool<Obstacle> pool;
    };

    /// Its collider's tag must be "Pass Obstacle Trigger".
    Prefab<> passObstacleTriggerTemplate;
    /// At least one.
    std::vector<Prefab<Obstacle>> listObstacleTemplate;
    /// The narrowest free gap of a row.
    float minSpace = 1.5f;
    float pathWidth = 10;
    int prewarmObstacleCount = 30;
    /// A row is added while the last obstacle is nearer to the target than this.
    float distanceFromTargetPointToSpawnMore = 75;
    /// The first obstacle, or trigger, is recycled once it is farther from the target than this.
    float distanceFromTargetPointToDestroy = 25;
    float obstacleDistance = 15;
    bool autoPrewarmOnStart = false;
    /// Whether a row may block both sides of its gap.
    bool allowDoubleObstaclePerRow = false;

    float ObstacleDistance() const { return obstacleDistance; }
    float MinObstacleSizeX() const { return minObstacleSizeX; }
    float MaxObstacleSizeX() const { return maxObstacleSizeX; }
    /// Oldest first.
    const std::deque<ObstacleInfo>& ListObstacleInfo() const { return listObstacleInfo; }
    const std::deque<Ref<Object>>& ListPassObstacleTrigger() const { return listPassObstacleTrigger; }

    void Prewarm();
    void ClearAndPrewarm();
    /// Each adds, or recycles, at most one of each. The target is in world space.
    void SpawnMore_DependTargetPoint(Vec3 target);
    void Destroy_DependTargetPoint(Vec3 target);
    void SpawnMoreAndDestroy_DependTargetPoint(Vec3 target);
    /// The nearest obstacle whose world z is below, or above, the position's; none when there is no such one.
    Ref<Obstacle> GetObstacleNearestSmallerPos(Vec3 pos) const;
    Ref<Obstacle> GetObstacleNearestGreaterPos(Vec3 pos) const;

    void SpawnObstacleAtLast();
    ObstacleInfo SpawnObstacle(const Prefab<Obstacle>& obstacleTemplate, Vec3 localPosition);
    /// A random template no wider than the space; none when all are wider.
    std::optional<Prefab<Obstacle>> FindRandomObstacleTemplateWithSpace(float space) const;
    static float RandomPosXInRange(float sizeX, float minPosX, float maxPosX);
    void DestroyFirstObstacle();
    void DestroyFirstPassObstacleTrigger();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    /// The narrowest and the widest template; the list must hold at least one.
    float FindMinObstacleSizeX() const;
    float FindMaxObstacleSizeX() const;
    float SizeXOf(const Prefab<Obstacle>& obstacleTemplate) const;
    /// Fills the side between `from` and `to`, if a template fits.
    void FillSide(float from, float to, float z);
    void SpawnPassObstacleTrigger(float z);

    Pool<> passObstacleTriggerPool;
    std::deque<Ref<Object>> listPassObstacleTrigger;
    std::deque<ObstacleInfo> listObstacleInfo;
    /// The width of each template, in the order of the list.
    std::vector<float> templateSizeX;
    float minObstacleSizeX = 0;
    float maxObstacleSizeX = 0;
};

}

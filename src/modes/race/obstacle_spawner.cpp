/*
 * Keeps one queue of obstacles and one of score triggers, adding at the back and returning from
 * the front to the pools. The caller drives it with a target point, which decides when a row is
 * laid and when the oldest entries go back. A row picks a random gap, then fits templates beside
 * it by the widths measured in `OnCreate`, which must run before a row is laid. The queues are
 * trimmed separately, since a row has one trigger but may have two obstacles.
 */
#include "modes/race/obstacle_spawner.h"

#include <algorithm>
#include <numeric>

#include "base/random.h"
#include "framework/pool/pool_manager.h"
#include "framework/util/list_extension.h"

namespace bonko::inline GameModeSystem::inline RaceSystem {

void ObstacleSpawner::OnCreate()
{
    passObstacleTriggerPool = PoolManager::GetOrCreatePool(passObstacleTriggerTemplate, passObstacleTriggerTemplate);
    // A template is a recipe: the width is read from a first copy, which then waits in the pool for the first row.
    for (const Prefab<Obstacle>& obstacleTemplate : listObstacleTemplate) {
        Pool<Obstacle> pool;
        const Ref<Obstacle> sample = PoolManager::GetOut(obstacleTemplate, pool);
        // Pushed once per template in list order, since `SizeXOf` and the template search use one
        // index for both lists.
        templateSizeX.push_back(sample->SizeX());
        pool.PutIn(sample);
    }
    minObstacleSizeX = FindMinObstacleSizeX();
    maxObstacleSizeX = FindMaxObstacleSizeX();
}

float ObstacleSpawner::FindMinObstacleSizeX() const
{
    return *std::ranges::min_element(templateSizeX);
}

float ObstacleSpawner::FindMaxObstacleSizeX() const
{
    return *std::ranges::max_element(templateSizeX);
}

void ObstacleSpawner::OnFirstFrame()
{
    if (autoPrewarmOnStart)
        Prewarm();
}

void ObstacleSpawner::Prewarm()
{
    for (int laid = 0; laid < prewarmObstacleCount; ++laid)
        SpawnObstacleAtLast();
}

void ObstacleSpawner::ClearAndPrewarm()
{
    // `std::exchange` leaves the queue empty before `Prewarm`, so the new rows start again from z
    // = 0.
    for (const ObstacleInfo& info : std::exchange(listObstacleInfo, {}))
        info.pool.PutIn(info.obstacle);
    for (const Ref<Object>& trigger : std::exchange(listPassObstacleTrigger, {}))
        passObstacleTriggerPool.PutIn(trigger);
    Prewarm();
}

void ObstacleSpawner::SpawnMore_DependTargetPoint(Vec3 target)
{
    // An empty queue has no last obstacle to measure from, so it gets a row first. The distance
    // test then runs on that row and may add a second in the same call.
    if (listObstacleInfo.empty())
        SpawnObstacleAtLast();
    if (!listObstacleInfo.empty() && glm::distance(target, listObstacleInfo.back().obstacle->object().position()) <
                                         distanceFromTargetPointToSpawnMore)
        SpawnObstacleAtLast();
}

void ObstacleSpawner::Destroy_DependTargetPoint(Vec3 target)
{
    // The last one stays whatever its distance, because `SpawnObstacleAtLast` continues from its
    // z; an emptied queue would restart at 0.
    if (listObstacleInfo.size() > 1 && glm::distance(target, listObstacleInfo.front().obstacle->object().position()) >
                                           distanceFromTargetPointToDestroy)
        DestroyFirstObstacle();
    if (listPassObstacleTrigger.size() > 1 &&
        glm::distance(target, listPassObstacleTrigger.front()->position()) > distanceFromTargetPointToDestroy)
        DestroyFirstPassObstacleTrigger();
}

void ObstacleSpawner::SpawnMoreAndDestroy_DependTargetPoint(Vec3 target)
{
    SpawnMore_DependTargetPoint(target);
    Destroy_DependTargetPoint(target);
}

Ref<Obstacle> ObstacleSpawner::GetObstacleNearestSmallerPos(Vec3 pos) const
{
    // Rows are queued with rising z, so the first match from the back is the nearest one below.
    const auto found = std::find_if(listObstacleInfo.rbegin(), listObstacleInfo.rend(), [&](const ObstacleInfo& info) {
        return info.obstacle->object().position().z < pos.z;
    });
    return found == listObstacleInfo.rend() ? nullptr : found->obstacle;
}

Ref<Obstacle> ObstacleSpawner::GetObstacleNearestGreaterPos(Vec3 pos) const
{
    const auto found = std::ranges::find_if(
        listObstacleInfo, [&](const ObstacleInfo& info) { return info.obstacle->object().position().z > pos.z; });
    return found == listObstacleInfo.end() ? nullptr : found->obstacle;
}

void ObstacleSpawner::SpawnObstacleAtLast()
{
    const float z =
        listObstacleInfo.empty() ? 0 : listObstacleInfo.back().obstacle->object().localPosition().z + obstacleDistance;
    const float left = -pathWidth / 2;
    const float right = pathWidth / 2;
    const float halfGap = minSpace / 2;
    // Keeps the whole gap on the road: a width of 10 and a gap of 1.5 put the centre between -4.25
    // and 4.25. A centre of 1 frees 0.25 to 1.75, leaving 5.25 on the left and 3.25 on the right.
    const float gapCentre = Random().Range(left + halfGap, right - halfGap);
    const float gapLeft = gapCentre - halfGap;
    const float gapRight = gapCentre + halfGap;

    bool fillLeft = std::abs(left - gapLeft) > minObstacleSizeX;
    bool fillRight = std::abs(right - gapRight) > minObstacleSizeX;
    if (fillLeft && fillRight && !allowDoubleObstaclePerRow) {
        fillLeft = Random().Range(0, 2) == 0;
        fillRight = !fillLeft;
    }
    if (fillLeft)
        FillSide(left, gapLeft, z);
    if (fillRight)
        FillSide(gapRight, right, z);
    SpawnPassObstacleTrigger(z);
}

void ObstacleSpawner::FillSide(float from, float to, float z)
{
    const std::optional<Prefab<Obstacle>> chosen = FindRandomObstacleTemplateWithSpace(std::abs(to - from));
    if (!chosen)
        return;
    const float x = RandomPosXInRange(SizeXOf(*chosen), from, to);
    listObstacleInfo.push_back(SpawnObstacle(*chosen, {x, 0, z}));
}

void ObstacleSpawner::SpawnPassObstacleTrigger(float z)
{
    const Ref<Object> trigger = passObstacleTriggerPool.GetOut(Ref<Object>(object()));
    listPassObstacleTrigger.push_back(trigger);
    trigger->SetLocalPosition({0, 0, z + 1});
    trigger->SetLocalRotation(kNoRotation);
}

ObstacleSpawner::ObstacleInfo ObstacleSpawner::SpawnObstacle(const Prefab<Obstacle>& obstacleTemplate,
                                                             Vec3 localPosition)
{
    ObstacleInfo info;
    info.obstacle = PoolManager::GetOut(obstacleTemplate, info.pool);
    Object& placed = info.obstacle->object();
    placed.SetParent(object());
    placed.SetLocalPosition(localPosition);
    placed.SetLocalRotation(kNoRotation);
    return info;
}

std::optional<Prefab<Obstacle>> ObstacleSpawner::FindRandomObstacleTemplateWithSpace(float space) const
{
    std::vector<int> order(listObstacleTemplate.size());
    std::iota(order.begin(), order.end(), 0);
    ListExtension::RandomIndex(order);
    // The first fit in shuffled order wins: with widths 2, 4 and 6 and a space of 5.25, 6 is
    // skipped and the earlier of 2 and 4 is taken.
    for (const int index : order) {
        if (templateSizeX[index] <= space)
            return listObstacleTemplate[index];
    }
    return std::nullopt;
}

float ObstacleSpawner::RandomPosXInRange(float sizeX, float minPosX, float maxPosX)
{
    // The result is the box's centre, so half its width is kept from each end: a width of 4
    // between -5 and 0.25 gives -3 to -1.75. The box must be no wider than the range, or the
    // bounds cross.
    return Random().Range(minPosX + sizeX / 2, maxPosX - sizeX / 2);
}

float ObstacleSpawner::SizeXOf(const Prefab<Obstacle>& obstacleTemplate) const
{
    // The template must come from the list, since a failed search would index past the widths.
    const auto found = std::ranges::find(listObstacleTemplate, obstacleTemplate);
    return templateSizeX[found - listObstacleTemplate.begin()];
}

void ObstacleSpawner::DestroyFirstObstacle()
{
    if (listObstacleInfo.empty())
        return;
    // Copied, because `pop_front` destroys the entry while its pool is still needed.
    const ObstacleInfo first = listObstacleInfo.front();
    listObstacleInfo.pop_front();
    first.pool.PutIn(first.obstacle);
}

void ObstacleSpawner::DestroyFirstPassObstacleTrigger()
{
    if (listPassObstacleTrigger.empty())
        return;
    const Ref<Object> first = listPassObstacleTrigger.front();
    listPassObstacleTrigger.pop_front();
    passObstacleTriggerPool.PutIn(first);
}

}

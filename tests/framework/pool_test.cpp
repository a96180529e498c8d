/*
 * Follows pooled copies through being handed out, put back, delayed, destroyed and carried over a
 * scene load. The fixture starts PoolManager and then makes a Bullet pool whose id is the model
 * itself, so tests reach the same pool through `pool` or through the manager. Whether a copy is in
 * use is read from its object's active flag. Later tests add disposal, a stopped clock and a
 * scrolling strip of cells built on the same pools.
 */
#include "framework/pool/pool_manager.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "framework/pool/cell_looper.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

struct Bullet : Component {
    void OnEnable() override
    {
        if (onEnable)
            onEnable();
    }

    // Lets a test run code at the moment a copy is switched on.
    std::function<void()> onEnable;
};

class PoolTest : public EngineTest {
protected:
    PoolTest()
    {
        PoolManager::AutoInit();
        pool = PoolManager::GetOrCreatePool(model, model);
    }

    static void LoadEmptyScene()
    {
        Scenes::Register("Empty", [](Scene&) {});
        Scenes::Load("Empty");
        // The load needs frames to take effect before the caller looks at what is left.
        RunFrames();
    }
    static bool InUse(Ref<Bullet> bullet) { return bullet->object().activeSelf(); }

    const Prefab<Bullet> model{"bullet", [](Object& root) { root.Add<Bullet>(); }};
    Pool<Bullet> pool;
};

TEST_F(PoolTest, TheOldestLiveIdleCopyIsReusedFirst)
{
    const Ref<Bullet> first = pool.GetOut(), second = pool.GetOut(), third = PoolManager::GetOut(model);
    // `third` goes in twice, the second time while already idle. Once it is destroyed, `second` is
    // the oldest live idle copy.
    for (const Ref<Bullet>& bullet : {third, second, third, first})
        PoolManager::PutIn(model, bullet);
    EXPECT_FALSE(InUse(first));
    DestroyNow(third->object());

    Object& parent = Object::Create("parent");
    parent.SetPosition({1, 0, 0});
    EXPECT_EQ(pool.GetOut({3, 0, 0}, kNoRotation, parent), second);
    // The requested position is in world space: 3 under a parent at 1 leaves a local 2.
    EXPECT_EQ(second->object().localPosition(), Vec3(2, 0, 0));
    EXPECT_TRUE(InUse(second));
    // Passing false hands the copy out without switching it on, yet it counts as in use below.
    EXPECT_EQ(pool.GetOut(false), first);
    EXPECT_FALSE(InUse(first));

    // Prewarm fills up to a total, counting copies in use: 2 out plus 3 idle make 5. A smaller
    // total afterwards removes nothing.
    pool.Prewarm(5);
    pool.Prewarm(2);
    EXPECT_EQ(std::pair(pool.CountUsing(), pool.CountNotUsing()), std::pair(2, 3));
}

TEST_F(PoolTest, IdsIgnoreCaseAndMisuseThrows)
{
    enum class Kind { Shot };
    // Shares the build function but is a separate prefab, and therefore a separate pool id.
    const Prefab<Bullet> other = Prefab<Bullet>("other", model.recipe()->build);
    const Pool<Bullet> named = PoolManager::CreatePool("Shots", model);
    // Ids match regardless of case, so the existing pool comes back with its first model and
    // `other` is not used. That is why putting a copy into `other` fails below.
    EXPECT_EQ(PoolManager::GetOrCreatePool("sHOTS", other), named);
    EXPECT_EQ(named.Model(), model);
    PoolManager::CreatePool(Kind::Shot, model);
    // An empty id gives an empty pool here, whereas GetOut with an empty prefab throws.
    EXPECT_FALSE(PoolManager::GetPool<Bullet>(PoolID{}));

    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { PoolManager::GetOut(Prefab<>()); }, "Pool id cannot null"},
        {[&] { PoolManager::CreatePool("new", Prefab<>()); }, "Pool model cannot null"},
        {[&] { PoolManager::CreatePool(Kind::Shot, model); }, "Storage already exists!"},
        {[&] { PoolManager::GetPool<Object>("shots"); }, "PoolStorage type not correct"},
        {[&] { PoolManager::PutIn(other, pool.GetOut()); }, "Cannot find this pool to PutIn: other"},
    };
    for (const auto& [misuse, message] : cases)
        EXPECT_THAT(misuse, testing::ThrowsMessage<std::logic_error>(testing::StrEq(message)));
}

TEST_F(PoolTest, WhatAPoolCannotKeepIsDestroyed)
{
    const Ref<Bullet> foreign = PoolManager::GetOut("other", model);
    const Ref<Bullet> forgotten = pool.GetOut();
    pool.PutIn(foreign);
    // Even a delay of zero is deferred. RemoveAll therefore takes the copy off the list first, and
    // the return then finds a stranger, logs it and destroys it.
    pool.PutIn(forgotten, 0);
    pool.RemoveAll(false);
    RunFrames();
    EXPECT_FALSE(foreign || forgotten);
    EXPECT_EQ(log.TakeErrors("object not in list of pool"), 2);

    const Ref<Bullet> own = pool.GetOut();
    const Ref<Bullet> late = Instantiate(model);
    PoolManager::DisposeAllPool();
    // On a disposed pool the ten seconds are not waited for: the copy is gone after the next
    // frames. This call, Prewarm and GetOut log one error each.
    pool.PutIn(late, 10);
    pool.Prewarm(1);
    EXPECT_FALSE(pool.GetOut());
    RunFrames();
    EXPECT_FALSE(own || late || PoolManager::GetPool<Bullet>(model));
    EXPECT_EQ(log.TakeErrors("because pool has been disposed"), 3);
}

TEST_F(PoolTest, DelayedPutInsKeepTheirClockAndAreReplacedOrCanceled)
{
    const Ref<Bullet> scaled = pool.GetOut(), real = pool.GetOut(), replaced = pool.GetOut(), reused = pool.GetOut();
    pool.PutIn(scaled, 1);
    pool.PutIn(real, 1, true);
    pool.PutIn(replaced, 1, true);
    // A later request replaces the earlier one, so this copy is due after ten seconds, not one.
    pool.PutIn(replaced, 10, true);
    pool.PutIn(reused, 1, true);
    // Putting it in at once must cancel the pending delay, or the old timer would pull the copy
    // back from its next user.
    pool.PutIn(reused);
    ASSERT_EQ(pool.GetOut(), reused);

    Time::SetTimeScale(0);
    RunSeconds(0.95f);
    EXPECT_TRUE(InUse(real));
    RunSeconds(0.1f);
    EXPECT_FALSE(InUse(real));
    // `scaled`, `replaced` and `reused` are still out: 1.05 real seconds have passed, but no
    // scaled time.
    EXPECT_EQ(pool.CountUsing(), 3);

    Time::SetTimeScale(1);
    RunSeconds(1.05f);
    EXPECT_FALSE(InUse(scaled));
    EXPECT_TRUE(InUse(replaced) && InUse(reused));
}

TEST_F(PoolTest, AReusedCopyCanAskForItsOwnReturnAsItWakes)
{
    const Ref<Bullet> bullet = pool.GetOut();
    pool.PutIn(bullet);
    // The request arrives while GetOut is still switching the copy on, so it must survive that
    // call and take effect afterwards.
    bullet->onEnable = [&] { pool.PutIn(bullet, 0); };
    pool.GetOut();
    RunFrames();
    EXPECT_FALSE(InUse(bullet));
}

TEST_F(PoolTest, ASceneLoadForgetsDeadCopiesTheirDelaysAndPoolsOfItsOwnTemplates)
{
    Scenes::KeepAcrossLoads(pool.GetOut()->object());
    pool.PutIn(pool.GetOut(), 0.5f);
    // Two copies are out, so this adds two idle ones. The load then kills one copy in use and both
    // idle ones, which gives the counts logged below.
    pool.Prewarm(4);
    // Only the looper holds this template, so it dies with the scene and its pool is dropped. The
    // bullet pool stays because the fixture keeps its model.
    Object::Create("looper").AddWith<CellLooper>(
        [](CellLooper& looper) { looper.cellTemplate = Prefab<>("cell", [](Object&) {}); });

    LoadEmptyScene();
    RunSeconds(1);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(PoolManager::GetPool<Bullet>(model), pool);
    EXPECT_TRUE(log.Contains("Pool(listUsing) remove all null object count: 1"));
    EXPECT_TRUE(log.Contains("Pool(listNotUsing) remove all null object count: 2"));
    EXPECT_TRUE(log.Contains("PoolManager remove pool has model null: 1"));
}

TEST_F(PoolTest, TheCellLooperScrollsAnUnbrokenStripWithoutNewCopies)
{
    const Prefab<> cell("cell", [](Object&) {});
    auto& looper = Object::Create("looper").AddWith<CellLooper>([&](CellLooper& added) {
        added.cellTemplate = cell;
        added.autoPrewarmOnStart = true;
    });
    RunFrames();
    // The strip has 30 cells, 5 apart, from 0 to 145. Both lookups are strict, so nothing lies
    // beyond 145.
    EXPECT_EQ(looper.GetCellNearestSmallerPos({0, 0, 1000})->position().z, 145);
    EXPECT_FALSE(looper.GetCellNearestGreaterPos({0, 0, 145}));

    // Starting at 1 with steps of 2.5, z never lands on a multiple of 5 and so always has a cell
    // on either side.
    for (float z = 1; z < 1000; z += 2.5f) {
        looper.SpawnMoreAndDestroy_DependTargetPoint({0, 0, z});
        const Vec3 behind = looper.GetCellNearestSmallerPos({0, 0, z})->position();
        const Vec3 ahead = looper.GetCellNearestGreaterPos({0, 0, z})->position();
        ASSERT_EQ(ahead.z - behind.z, 5);
        ASSERT_LE(std::abs(ahead.y - behind.y), 3.001f);
        ASSERT_LE(std::abs(ahead.y), 5);
    }
    looper.ClearAndPrewarm();
    EXPECT_EQ(looper.GetCellNearestGreaterPos({0, 0, -1})->position(), Vec3(0));
    // The count covers idle copies too, so scrolling and rebuilding made no copy beyond the first
    // 30.
    EXPECT_EQ(PoolManager::GetPool(cell).CountAll(), 30);

    // More calls than there are cells, yet the last cell must remain.
    for (int call = 0; call < 40; ++call)
        looper.Destroy_DependTargetPoint({0, 0, 1000});
    EXPECT_EQ(PoolManager::GetPool(cell).CountUsing(), 1);
}

}
}

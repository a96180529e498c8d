/*
 * Checks a pool that hands out copies of a template under a content parent and takes them back for
 * reuse. Each test builds its own pool, moves copies between handed out and idle, and then looks
 * at the count, the parent, the sibling order and the active flag. Keeping idle copies under a
 * storage object or among the content is a choice of the pool, and the first test runs with both.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "modes/hide_and_seek/view/component_pool.h"
#include "support/engine_test.h"

namespace bonko::HideAndSeek::UI::Pool {
namespace {

// Mark is what the template puts on each copy; Other is on none, so asking for it cannot succeed.
struct Mark : Component {};
struct Other : Component {};

class HideAndSeekPool : public EngineTest {
protected:
    /// A pool of marked copies, two made ahead, handed out under a content parent that already holds a title.
    ComponentPoolFactory& MakePool(bool withStorage)
    {
        Object& holder = Object::Create("pool");
        Object& content = holder.AddChild("content");
        // A child that is not the pool's, so the tests can see where copies go relative to it and
        // that Dispose leaves it alone.
        content.AddChild("title");
        return holder.AddWith<ComponentPoolFactory>([&](ComponentPoolFactory& pool) {
            pool._template = [](Object& copy) { copy.Add<Mark>(); };
            pool._count = 2;
            pool._content = content;
            if (withStorage)
                pool._poolStorage = holder.AddChild("storage");
        });
    }
};

TEST_F(HideAndSeekPool, HandsOutTheComponentAtTheAskedPlaceAndTakesItBack)
{
    for (const bool withStorage : {false, true}) {
        SCOPED_TRACE(withStorage ? "stored apart" : "stored among the content");
        ComponentPoolFactory& pool = MakePool(withStorage);
        Object& content = pool.Content();

        const Ref<Mark> first = pool.Get<Mark>();
        const Ref<Mark> second = pool.Get<Mark>(0);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(&second->object(), &content.child(0)) << "at the asked place";
        EXPECT_EQ(first->object().parent(), &content);
        EXPECT_TRUE(first->object().activeSelf());
        // The count is of copies handed out, not of those made: two were made ahead, and it is 2
        // only because both are out.
        EXPECT_EQ(pool.CountInstances(), 2);

        const Ref<Mark> third = pool.Get<Mark>();
        ASSERT_TRUE(third) << "a new copy once the made ones are out";
        EXPECT_EQ(third->object().siblingIndex(), 2) << "after the ones handed out, before the title";
        EXPECT_FALSE(pool.Get<Other>(1)) << "a copy without that component";

        pool.Release(second);
        pool.Release(second);
        // Three copies were out and one went back, so 2 also shows that the failed request for
        // Other left nothing counted.
        EXPECT_EQ(pool.CountInstances(), 2) << "twice is once";
        EXPECT_FALSE(second->object().activeSelf());
        if (withStorage) {
            EXPECT_NE(second->object().parent(), &content);
        }
        EXPECT_EQ(pool.Get<Mark>().get(), second.get()) << "the oldest idle copy comes back first";
        EXPECT_EQ(second->object().parent(), &content);
        EXPECT_TRUE(second->object().activeSelf());
    }
}

TEST_F(HideAndSeekPool, PutsHandedOutCopiesBackAsTheyAreAndHidesThemOnlyWhenAsked)
{
    ComponentPoolFactory& pool = MakePool(true);
    const Ref<Object> first = pool.Get(), second = pool.Get(), third = pool.Get();
    // Leaves one idle copy beside two handed-out ones, which the order at the end depends on.
    pool.Release(third);

    // Ends the handing out without touching the copies: the count drops to 0, yet they stay active
    // under the content until HideUnusedInstances.
    pool.PutInstancesToPool();
    EXPECT_EQ(pool.CountInstances(), 0);
    EXPECT_TRUE(first->activeSelf()) << "left as it is";
    EXPECT_EQ(first->parent(), &pool.Content());
    pool.Release(first);
    EXPECT_TRUE(first->activeSelf()) << "no longer handed out, so not released";

    pool.HideUnusedInstances();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());

    // The third copy went idle first but comes last, because PutInstancesToPool places the
    // handed-out copies ahead of the idle ones.
    EXPECT_EQ(pool.Get().get(), first.get());
    EXPECT_EQ(pool.Get().get(), second.get());
    EXPECT_EQ(pool.Get().get(), third.get()) << "each idle copy once, handed-out ones first";
}

TEST_F(HideAndSeekPool, DisposeDestroysEveryCopyAndLaterRequestsMakeNewOnes)
{
    ComponentPoolFactory& pool = MakePool(false);
    const Ref<Object> out = pool.Get(), idle = pool.Get();
    pool.Release(idle);

    pool.Dispose();
    // The frame lets the destruction take effect before the Refs are tested.
    RunFrames();
    EXPECT_FALSE(out);
    EXPECT_FALSE(idle);
    EXPECT_EQ(pool.CountInstances(), 0);
    EXPECT_EQ(pool.Content().childCount(), 1) << "only the title is left";

    const Ref<Object> fresh = pool.Get();
    ASSERT_TRUE(fresh);
    // The title and one new copy: after Dispose a copy is made on request, and the two made ahead
    // are not made again.
    EXPECT_EQ(pool.Content().childCount(), 2);
}

}
}

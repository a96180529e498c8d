/*
 * Checks the small container that the mode uses to hand its objects to each other. A context maps
 * a class to one installed object, and an injector fills the pointer fields of an Injectable from
 * it. The tests cover lookup, copying from a parent context and injection, with failures reported
 * as out_of_range.
 */
#include <gtest/gtest.h>

#include "modes/hide_and_seek/injection.h"

namespace bonko::HideAndSeek::Injection {
namespace {

struct Clock {
    int id = 0;
};

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

struct Needy : Injectable {
    // The type of the field picks the object, so no name is needed.
    void Inject(Injector& injector) override { injector.Fill(clock); }
    Clock* clock = nullptr;
};

TEST(HideAndSeekContext, KeysByExactClassAndKeepsTheLaterOfTwo)
{
    Context context;
    Clock first{1}, second{2};
    Derived derived;
    Base& asBase = derived;
    context.Install(first, second, asBase);

    EXPECT_EQ(context.Get<Clock>().id, 2);
    EXPECT_EQ(&context.Get<Context>(), &context);
    // Installed through a base reference, the object still stands under its own class only.
    EXPECT_EQ(&context.Get<Derived>(), &derived);
    EXPECT_THROW(context.Get<Base>(), std::out_of_range);
}

TEST(HideAndSeekContext, AChildCopiesItsParentOnceAndStandsForItself)
{
    Context parent;
    Clock early{1}, late{2};
    parent.Install(early);
    Context child(&parent);
    // Both changes come after the child was made, so it must still answer with the early clock.
    parent.Uninstall(early);
    parent.Install(late);

    EXPECT_EQ(child.Get<Clock>().id, 1);
    // The context's entry for itself is not copied from the parent; each finds itself.
    EXPECT_EQ(&child.Get<Context>(), &child);
    EXPECT_EQ(&parent.Get<Context>(), &parent);
}

TEST(HideAndSeekContext, ApplyInstallInjectsEveryObjectAndFailsOnAMissingCollaborator)
{
    Context context;
    Injector injector(context);
    Needy needy;
    context.Install(injector, needy);
    // No Clock is installed yet, so the lookup for Needy throws. The context stays usable, and the
    // same call works once one is there.
    EXPECT_THROW(context.ApplyInstall(), std::out_of_range);

    Clock clock;
    context.Install(clock);
    context.ApplyInstall();
    EXPECT_EQ(needy.clock, &clock);

    // A second injection overwrites what the field held, from what is installed now.
    Clock replacement;
    context.Install(replacement);
    injector.Inject(&needy);
    EXPECT_EQ(needy.clock, &replacement);
    // Null is accepted and does nothing.
    injector.Inject(nullptr);
}

}
}

/*
 * Checks how listener lists, guarded callbacks, trigger adapters and global streams behave when a
 * callback changes the list, throws or loses its target. The tests share one `trace` string:
 * probes and lambdas append to it, so its final text shows both which callbacks ran and in what
 * order. The probes hold a reference to `trace`, which is why it is declared before them.
 */
#include "engine/physics/rigidbody.h"
#include "framework/streams/global_stream.h"
#include "framework/util/action_callback_extension.h"
#include "framework/util/one_listener.h"
#include "framework/util/trigger_adapters.h"
#include "support/reactive_test.h"

namespace bonko {
namespace {

/// Writes its letter to the trace, and the first time also does `once`.
struct Probe : Entity {
    Probe(char letter, std::string& trace) : letter(letter), trace(trace) {}

    void Hear()
    {
        trace += letter;
        // Emptying `once` before the call keeps it to a single run, even if the action throws or
        // starts another pass.
        if (const auto action = std::exchange(once, nullptr))
            action();
    }
    void Shout() { trace += '!'; }
    // Each conversion builds a new Listener, so Remove(a) has to match by target and method, not
    // by identity.
    operator Listener<>() { return {this, &Probe::Hear}; }

    char letter;
    std::string& trace;
    std::function<void()> once;
};

class ListenerTest : public ReactiveTest {
protected:
    std::string trace;
    Probe a{'a', trace}, b{'b', trace}, c{'c', trace}, d{'d', trace};
    OneListener<> list;
};

TEST_F(ListenerTest, ChangesDuringAPassNeverSkipOrRepeatAnotherListener)
{
    const auto nested = [&] {
        list.Remove(a);
        list.Invoke();
    };
    // The text before the bar is the pass being changed, the text after it the next one. A
    // listener added during a pass waits for the next, and adding one again moves it to the end:
    // re-adding b gives "ac", then "acb". The nested pass runs b and c before the outer one
    // reaches them.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { list.Remove(b); }, "ac|ac"}, {[&] { list.Add(d); }, "abc|abcd"}, {[&] { list.Add(a); }, "abc|bca"},
        {[&] { list.Add(b); }, "ac|acb"},   {[&] { list.RemoveAll(); }, "a|"},  {nested, "abcbc|bc"},
    };
    for (const auto& [change, expected] : cases) {
        list.RemoveAll();
        for (Probe* probe : {&a, &b, &c})
            list.Add(*probe);
        a.once = change;
        list.Invoke();
        trace += '|';
        list.Invoke();
        EXPECT_EQ(std::exchange(trace, ""), expected);
    }
}

TEST_F(ListenerTest, AnExceptionEndsThePassAndADeadTargetIsSkipped)
{
    auto mortal = std::make_unique<Probe>('m', trace);
    list.Add(a);
    // Same target, other method: removing `a` later must leave this one in place.
    list.Add({&a, &Probe::Shout});
    list.Add(*mortal);
    a.once = [&] {
        list.Remove(a);
        throw std::runtime_error("boom");
    };
    EXPECT_THROW(list.Invoke(), std::runtime_error);

    mortal.reset();
    list.Invoke();
    EXPECT_EQ(trace, "a!");
    EXPECT_EQ(list.end() - list.begin(), list.Count());
}

TEST_F(ListenerTest, TryInvokeLogsAFailureAndGoesOn)
{
    // An int is not a std::exception and carries no text, so a fixed message is logged for it.
    const std::pair<std::function<void(char)>, const char*> failures[] = {
        {[](char) { throw std::runtime_error("boom"); }, "boom"},
        {[](char) { throw 7; }, "Unknown exception"},
    };
    for (const auto& [failing, logged] : failures) {
        trace.clear();
        ActionCallbackExtension::TryInvoke<char>({failing, [&](char letter) { trace += letter; }}, 'x');
        EXPECT_EQ(trace, "x");
        EXPECT_EQ(log.TakeErrors(logged), 1);
    }
}

TEST_F(ListenerTest, ATriggerAdapterReportsABodyFallingThrough)
{
    Object& volume = Object::Create("volume");
    volume.AddWith<BoxCollider>([](BoxCollider& box) { box.isTrigger = true; });
    auto& adapter = volume.Add<TriggerEnterExitAdapter>();
    adapter.onEnter.Subscribe([&](Ref<Collider> other) { trace += "+" + other->object().name; });
    adapter.onExit.Subscribe([&](Ref<Collider> other) { trace += "-" + other->object().name; });

    Object& crate = Object::Create("crate");
    // The crate starts above the volume and has 1.5 seconds to fall in and out again.
    crate.SetPosition({0, 2, 0});
    crate.Add<BoxCollider>();
    crate.Add<Rigidbody>();
    RunSeconds(1.5f);
    EXPECT_EQ(trace, "+crate-crate");
}

TEST_F(ListenerTest, GlobalStreamsAreTheOwnersSubjectsAndStartAfreshWithTheWorld)
{
    GlobalStream::Money::onTransaction().Subscribe(
        [&](const MoneyTransactionData& data) { trace += data.where().value_or("?") + data.reason().value_or("?"); });
    MoneyTransactionData transaction;
    transaction.SetWhere("shop");
    // The subscription was made through GlobalStream, so hearing this shows that both names reach
    // one subject. After Restart the same call must add nothing.
    MoneyStream::onTransaction().Emit(transaction);
    Restart();
    MoneyStream::onTransaction().Emit(transaction);
    EXPECT_EQ(trace, "shop?");
}

}
}

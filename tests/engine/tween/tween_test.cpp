/*
 * Runs tweens frame by frame and compares the values they write with timelines worked out by hand.
 * The fixture holds one target object, one float that the tweens read and write, and a string in
 * which callbacks leave their marks. Tests start tweens, advance the clock through the engine
 * fixture, then look at the value, the marks and the handles. Later tests cover clocks, ways of
 * ending, callbacks that misbehave, routines, and the ready-made tweens for objects and images.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/tween/curve.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class TweenTest : public EngineTest {
protected:
    // The length of one traced frame in seconds; durations given in ticks therefore end on a frame
    // boundary when they are whole numbers.
    static constexpr float kTick = 0.04f;

    /// A linear tween of `value` that lasts so many ticks.
    Tween To(float to, float ticks)
    {
        // The start is fetched through this getter instead of being passed in, which lets a later
        // step begin from whatever value the earlier one left.
        const auto get = [this] { return value; };
        return tween::To(
                   object, get, [this](float next) { value = next; }, to, ticks * kTick)
            .SetEase(Ease::Linear);
    }

    // Runs that many frames and returns the value seen after each, so the starting value is not in
    // the list.
    std::vector<float> Trace(size_t ticks)
    {
        std::vector<float> values;
        while (values.size() < ticks) {
            RunFrame(kTick);
            values.push_back(value);
        }
        return values;
    }

    // The owner of the tweens made by To; destroying it ends them.
    Ref<Object> object = Object::Create("target");
    float value = 0;
    std::string calls;
};

TEST_F(TweenTest, FollowsItsTimeline)
{
    struct Case {
        const char* name;
        std::function<Tween()> start;
        // One value per tick. The length is also the number of frames in which the tween has to
        // complete.
        std::vector<float> values;
    };
    const auto there = [&] { return tween::Sequence(object).Append(To(4, 2)).Append(To(10, 2)); };
    // The default ease is three quarters through at half time, hence 6 of 8, and 2.25 cut to 2 for
    // the integer. The curve ends at 0.9, yet the last value is the target itself. With a delay of
    // one tick and loops of 1.6 ticks, tick 2 gives 8 / 1.6 = 5 and tick 3 is 0.4 ticks into the
    // second loop, giving 2. The restarted sequence lasts 4.5 ticks, so tick 5 is half a tick into
    // its second round and gives 1.
    const Case cases[] = {
        {"no duration", [&] { return To(8, 0); }, {8}},
        {"default ease",
         [&] { return tween::Value(object, 0.0f, 8, 2 * kTick, [&](float next) { value = next; }); },
         {6, 8}},
        {"integer", [&] { return tween::Value(object, 0, 3, 2 * kTick, [&](int next) { value = next; }); }, {2, 3}},
        {"overshooting curve",
         [&] {
             return To(8, 2).SetEase(Curve{{0, 0}, {0.5f, 1.5f}, {1, 0.9f}});
         },
         {12, 8}},
        {"delay and loops", [&] { return To(8, 1.6f).SetDelay(kTick).SetLoops(2); }, {0, 5, 2, 7, 8}},
        {"yoyo", [&] { return To(8, 2).SetLoops(2, LoopMode::Yoyo); }, {4, 8, 4, 0}},
        {"each step starts where the last ended", there, {2, 4, 7, 10}},
        {"interval and insert",
         [&] { return tween::Sequence(object).AppendInterval(2 * kTick).Append(To(0, 2)).Insert(0, To(6, 1)); },
         {6, 6, 3, 0}},
        {"sequence restart",
         [&] { return there().AppendInterval(kTick / 2).SetLoops(2); },
         {2, 4, 7, 10, 1, 3, 5.5f, 8.5f, 10}},
        {"sequence yoyo", [&] { return there().SetLoops(2, LoopMode::Yoyo); }, {2, 4, 7, 10, 7, 4, 2, 0}},
        {"nested", [&] { return tween::Sequence(object).Append(there()).Append(To(0, 1)); }, {2, 4, 7, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        int completions = 0;
        const Tween tween = c.start().OnComplete([&] { ++completions; });
        // Starting writes nothing, not even for a tween without duration; the first write comes
        // with a frame.
        EXPECT_EQ(value, 0);
        EXPECT_THAT(Trace(c.values.size()), Pointwise(FloatNear(1e-3f), c.values));
        // Steps on the way may differ by rounding, but the end has to be hit exactly.
        EXPECT_EQ(value, c.values.back());
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.running());
    }
}

TEST_F(TweenTest, ReadsItsStartOnlyWhenItBeginsAndMayLoopForEver)
{
    const Tween tween =
        tween::Sequence(object).Append(To(10, 2).SetLoops(Tween::kForever, LoopMode::Yoyo)).SetDelay(1.5f * kTick);
    RunFrame(kTick);
    // Changed while the delay still runs, so the tween has to start from 2 and not from 0.
    value = 2;
    // The first of these frames is half a tick past the delay, a quarter of the way: 2 + 8 * 0.25
    // = 4. The next is three quarters through and gives 8. The way back then mirrors this.
    EXPECT_THAT(Trace(5), Pointwise(FloatNear(1e-3f), {4, 8, 8, 4, 4}));
    EXPECT_TRUE(tween.running());
}

TEST_F(TweenTest, ALongFrameSkipsNoCallOfASequence)
{
    tween::Sequence(object)
        .AppendCallback([&] { calls += "a"; })
        .Append(To(1, 1).OnComplete([&] { calls += "b"; }))
        .AppendCallback([&] { calls += "c"; })
        .SetLoops(3)
        .Unscaled()
        .OnComplete([&] { calls += "!"; });
    // One frame of 5 s covers all three loops of 0.04 s each, and the marks still have to come in
    // order, once per loop.
    RunFrame(5);
    EXPECT_EQ(calls, "abcabcabc!");
}

TEST_F(TweenTest, RunsOnTheClockThatItIsGiven)
{
    Time::SetTimeScale(0);
    const Tween scaled = To(1, 1);
    const Tween unscaled = To(1, 1).Unscaled();
    // The update marks "s" inside a physics step and "?" outside one, so a call made at the wrong
    // moment shows up in the string.
    const Tween stepped =
        To(1, 25).SetClock(TweenClock::PhysicsStep).OnUpdate([&] { calls += Time::inPhysicsStep() ? "s" : "?"; });
    RunSeconds(2);
    // With the time scale at 0 both the scaled clock and the physics steps stand still; only the
    // unscaled tween gets to its end.
    EXPECT_THAT((std::array{scaled.running(), unscaled.running(), stepped.running()}), ElementsAre(true, false, true));
    Time::SetTimeScale(1);
    RunSeconds(2);
    // 25 ticks of 0.04 s are one second, which takes 50 physics steps of 0.02 s. None was counted
    // while time stood still.
    EXPECT_EQ(calls, std::string(50, 's'));
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrOrphaned)
{
    // The ways to end a tween early: through its handle, its owner, the object it is bound to or
    // its id, by destroying either object, and from its own update callback.
    const std::function<void(Tween, Object&)> endings[] = {
        [](Tween tween, Object&) { tween.Kill(); },
        [&](Tween, Object&) { tween::Kill(object); },
        [](Tween, Object& bound) { tween::Kill(bound); },
        [](Tween, Object&) { tween::KillById("blink"); },
        [&](Tween, Object&) { DestroyNow(object); },
        [](Tween, Object& bound) { DestroyNow(bound); },
        [](Tween tween, Object&) { tween.OnUpdate([tween] { tween.Kill(); }); },
    };
    for (const auto& end : endings) {
        for (const bool nested : {false, true}) {
            // Some endings destroy the target, so each pass needs a fresh one. It is inactive,
            // which must not stop the tween.
            object = Object::Create("target");
            object->SetActive(false);
            Object& bound = Object::Create("bound");
            value = 0;
            const Tween tween = To(3, 3).SetId("blink").BindTo(bound).OnComplete([&] { calls += "completed"; });
            // The sequence has no owner and holds either the tween or an empty handle. Its
            // interval of one second outlasts the five frames, so it must still run after its
            // child has been killed.
            const Tween bystander = tween::Sequence(Owner::Nobody()).Append(nested ? tween : Tween()).AppendInterval(1);
            EXPECT_NEAR(Trace(1)[0], 1, 1e-3f);
            end(tween, bound);
            // The value rises by 1 per tick. An ending inside the update callback comes after 2
            // was written, so 2 is allowed, while 3 would mean that the tween went on.
            EXPECT_LT(Trace(4).back(), 2.1f);
            EXPECT_FALSE(tween.running());
            EXPECT_TRUE(bystander.running());
            // A handle to an ended tween still accepts calls.
            tween.SetLoops(2).Kill();
        }
    }
    EXPECT_EQ(calls, "");
}

TEST_F(TweenTest, ACallbackMayThrowStartTweensOrDestroyTheTarget)
{
    To(1, 9).OnUpdate([] { throw std::runtime_error("broken"); });
    // The first completion destroys the target that all hundred new tweens share, so the second
    // callback, though added to the same tween, may not run for any of them.
    To(1, 1).OnComplete([&] {
        for (int i = 0; i < 100; ++i)
            To(5, 0).OnComplete([&] { DestroyNow(object); }).OnComplete([&] { calls += "too late"; });
    });
    EXPECT_THAT(Trace(3), ElementsAre(1, 5, 5));
    // The callback threw in the first frame and is not called again in the two after it.
    EXPECT_EQ(log.TakeErrors("broken"), 1);
    EXPECT_EQ(calls, "");
}

// The parameters are held by value because a coroutine outlives the call that made it; references
// to the temporaries of that call would dangle.
Routine FadeThenMove(Ref<Image> image, Ref<CanvasGroup> group)
{
    // Not awaited, so the group fades alongside the image. The awaited tweens below run one after
    // the other.
    tween::Alpha(group, 0.5f, 0.5f);
    co_await tween::Alpha(image, 0.25f, 0.5f);
    co_await tween::AnchoredMoveY(image->rectTransform(), 7, 0.5f);
    co_await tween::Tint(image.get(), kBlack, 0.5f);
}

TEST_F(TweenTest, ARoutineCanAwaitIt)
{
    Image& image = object->Add<Image>();
    CanvasGroup& group = object->Add<CanvasGroup>();
    image.rectTransform().SetAnchoredPosition({3, 0});
    image.StartRoutine(FadeThenMove(image, group));
    RunSeconds(0.5f);
    EXPECT_EQ(image.color.a, 0.25f);
    EXPECT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(image.rectTransform().anchoredPosition(), Vec2(3, 0));
    // The move and the tint take 0.5 s each; the remaining 0.1 s leaves time for the routine to
    // resume between them.
    RunSeconds(1.1f);
    EXPECT_EQ(image.rectTransform().anchoredPosition(), Vec2(3, 7));
    EXPECT_EQ(image.color, kBlack);
}

TEST_F(TweenTest, RotatesTheShortWayAndWobblesBackToRest)
{
    object->SetLocalEulerAngles({0, 350, 0});
    tween::LocalRotate(object, {0, 30, 0}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // From 350 to 30 the short way is 40 degrees through 360, so half way is 10; the long way
    // round would pass 190.
    EXPECT_NEAR(object->localEulerAngles().y, 10, 0.01f);
    RunSeconds(0.5f);

    object->SetLocalPosition({1, 2, 3});
    // Taken before the shakes begin, for the exact comparison at the end.
    const Pose rest = object->localPose();
    tween::PunchScale(object, Vec3(0.5f), 1, {.swings = 3, .elasticity = 0});
    tween::PunchRotation(object, {0, 0, 10}, 1);
    tween::ShakePosition(object, {1, 1, 0}, 1);
    RunFrames(10);
    // The full punch of 0.5 on top of a scale of 1.
    EXPECT_NEAR(object->localScale().x, 1.5f, 1e-3f);
    EXPECT_NE(object->localPosition().x, 1);
    // The shake has no strength along z, so that coordinate must not move at all.
    EXPECT_EQ(object->localPosition().z, 3);
    RunFrames(20);
    EXPECT_EQ(object->localScale(), Vec3(1));
    RunFrames(30);
    EXPECT_EQ(object->localPose(), rest);
}

TEST_F(TweenTest, AShakenScaleJoltsWithinItsStrengthAndEndsAsItBegan)
{
    object->SetLocalScale(Vec3(2));
    tween::ShakeScale(object, Vec3(1), 1);
    RunFrames(10);
    const Vec3 shaken = object->localScale();
    EXPECT_NE(shaken, Vec3(2));
    // A strength of 1 on each axis allows an offset no longer than the diagonal of a unit cube,
    // the square root of 3.
    EXPECT_LE(glm::length(shaken - Vec3(2)), std::sqrt(3.0f));
    RunFrames(55);
    EXPECT_EQ(object->localScale(), Vec3(2));
}

}
}

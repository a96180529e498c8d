/*
 * Plays small controllers on a three-part doll and reads the result from the parts themselves.
 * Clips are built so that the arm's x alone tells which state shows, how far a fade has come and
 * how much time has passed. Some tests step the animator directly with Evaluate for exact times;
 * others run frames, where activation and disabling count too. Events and state changes are
 * gathered in `heard`, in the order they come.
 */
#include "engine/animation/animator.h"

#include "base/json.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using testing::ElementsAre;

constexpr float kClose = 1e-3f;

/// The arm's x tells what is playing: 0 at rest, 10 or 20 in the holds, and the seconds elapsed in the ramps.
constexpr char kController[] = R"({
  "parameters": {"flying": false, "hit": "trigger", "progress": 0},
  "layers": [
    {"name": "base", "fromAnyState": [{"to": "ramp", "when": "hit"}], "states": {
      "rest": {"transitions": [{"to": "ten", "when": "flying", "fade": 1}]},
      "ten": {"clip": {"seconds": 2, "tracks": {"arm.position": [10, 0, 0], "face.show": "frown"}}},
      "twenty": {"clip": {"seconds": 1, "tracks": {"arm.position": [20, 0, 0], "arm.rotation": [0, 350, 0]}}},
      "ramp": {"clip": {"seconds": 4, "tracks": {"arm.position": {"0": 0, "4 linear": [4, 0, 0]}},
                        "events": {"0": "start", "4": "end"}}},
      "loop": {"clip": {"seconds": 1, "loop": true, "events": {"0": "left", "0.5": "right"}}},
      "meter": {"time": "progress", "clip": {"seconds": 1, "tracks": {"arm.position": {"0": 0, "1 linear": [8, 0, 0]}}}}}},
    {"name": "over", "weight": 0, "mask": ["arm"], "states": {
      "none": {},
      "raise": {"clip": {"seconds": 1, "events": {"0.1": "raised"},
                         "tracks": {"arm.position": [30, 0, 0], "face.scale": 2}}}}}]})";

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        // Child 0 is the smile and child 1 the frown. The smile is what shows at rest, when no
        // clip chooses a face.
        face.AddChild("smile");
        face.AddChild("frown").SetActive(false);
    }

    // Adds an animator to the doll and collects its events. Parts are found by name under the
    // doll, so they must exist under the names the clips use.
    Animator& Animate(std::string_view controller = kController)
    {
        auto& animator = doll.Add<Animator>(AnimatorController::FromJson(Json::Parse(controller, "test"), "test"));
        animator.onEvent.Add(Owner::Nobody(), [this](const std::string& name) { heard.push_back(name); });
        return animator;
    }

    float armX() const { return arm.localPosition().x; }

    // Must be declared before the arm and the face, whose initialisers use it. The arm rests at y
    // 5, which shows whether clip positions are added to the rest pose.
    Object& doll = Object::Create("doll");
    Object& arm = doll.AddChild("arm", {0, 5, 0});
    Object& face = doll.AddChild("face");
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, CrossFadesBlendFromWhateverShows)
{
    // Expected x follows from the share of the fade that is done. From 10 to 20 over 2 s, 0.5 s is
    // a quarter: 12.5. CrossFade takes a fraction of the 2 s of "ten", so 0.5 means 1 s, and 0.5 s
    // of it gives 15. Towards rest 0.75 s leaves a quarter of 10. At speed 2 half a second counts
    // as a whole one. The interrupted fade starts from the 15 already showing.
    const struct {
        const char* what;
        std::function<void(Animator&)> request;
        float seconds;
        float x;
        const char* current;
        bool fading;
    } cases[] = {
        {"in seconds", [](Animator& a) { a.CrossFadeInFixedTime("twenty", 2); }, 0.5f, 12.5f, "ten", true},
        {"as a fraction of the state it leaves", [](Animator& a) { a.CrossFade("twenty", 0.5f); }, 0.5f, 15, "ten",
         true},
        {"to its end", [](Animator& a) { a.CrossFadeInFixedTime("twenty", 1); }, 1, 20, "twenty", false},
        {"of no length", [](Animator& a) { a.CrossFadeInFixedTime("twenty", 0); }, 0, 20, "twenty", false},
        {"back to rest", [](Animator& a) { a.CrossFadeInFixedTime("rest", 1); }, 0.75f, 2.5f, "ten", true},
        {"at the animator's speed", [](Animator& a) { a.speed = 2, a.CrossFadeInFixedTime("twenty", 2); }, 0.5f, 15,
         "ten", true},
        {"interrupted without a jump",
         [](Animator& a) { a.CrossFadeInFixedTime("twenty", 1), a.Evaluate(0.5f), a.CrossFadeInFixedTime("rest", 1); },
         0, 15, "ten", true},
        {"cut short by a play", [](Animator& a) { a.CrossFadeInFixedTime("twenty", 1), a.Play("twenty"); }, 0, 20,
         "twenty", false},
    };
    Animator& animator = Animate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        animator.speed = 1;
        // The animator is shared by the cases; a play from time 0 ends any fade the last one left
        // behind.
        animator.Play("ten", 0, 0.0f);
        c.request(animator);
        animator.Evaluate(c.seconds);
        EXPECT_NEAR(armX(), c.x, kClose);
        // The clips give y as 0, yet the arm keeps its 5, because positions are offsets from rest.
        EXPECT_EQ(arm.localPosition().y, 5);
        // The state being left remains the current one until the fade is over.
        EXPECT_EQ(animator.currentState().name, c.current);
        EXPECT_EQ(animator.IsInTransition(), c.fading);
    }
}

TEST_F(AnimatorTest, RotationsBlendTheShortWayAndChoicesSwapHalfway)
{
    Animator& animator = Animate();
    animator.Play("ten");
    animator.CrossFadeInFixedTime("twenty", 1);
    animator.Evaluate(0.4f);
    // "ten" doesn't turn the arm, so the way goes from 0 to 350 degrees. The short way is 10
    // degrees backwards, and 0.4 of it is -4, or 356.
    EXPECT_NEAR(arm.localEulerAngles().y, 356, 0.01f);
    EXPECT_TRUE(face.child(1).activeSelf() && !face.child(0).activeSelf());
    animator.Evaluate(0.2f);
    // "twenty" chooses no face, so past the halfway point the smile of the rest pose returns.
    EXPECT_TRUE(face.child(0).activeSelf() && !face.child(1).activeSelf());
}

TEST_F(AnimatorTest, ALayerCoversThoseBelowByItsWeightWithinItsMask)
{
    const struct {
        const char* state;
        float weight;
        float x;
    } cases[] = {{"raise", 0, 10}, {"raise", 0.25f, 15}, {"raise", 1, 30}, {"raise", 7, 30}, {"none", 1, 10}};
    Animator& animator = Animate();
    animator.Play("ten");
    // The base layer gives 10 and "raise" 30: a weight of 0.25 makes 10 + 0.25 × 20 = 15. A weight
    // of 7 acts as 1, and "none" has no clip, so the base shows through even at full weight.
    for (const auto& c : cases) {
        animator.Play(c.state, 1);
        animator.SetLayerWeight(1, c.weight);
        animator.Evaluate(0);
        EXPECT_NEAR(armX(), c.x, kClose) << c.state << " at " << c.weight;
        // "raise" also scales the face, but the layer's mask lets only the arm through.
        EXPECT_EQ(face.localScale(), Vec3(1));
    }

    // A layer without weight still runs, 1.5 s of a 1 s clip, but its "raised" event is not sent.
    animator.SetLayerWeight(1, 0);
    animator.Play("raise", 1);
    animator.Evaluate(1.5f);
    EXPECT_EQ(animator.currentState(1).normalizedTime, 1.5f);
    EXPECT_TRUE(animator.currentState(1).IsName("over.raise"));
    EXPECT_FALSE(animator.currentState(1).IsName("base.raise"));
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(AnimatorTest, PlayGoesOnWhileATimeOrAFadeStartsAgain)
{
    Animator& animator = Animate();
    const auto after = [&](float seconds) { return animator.Evaluate(seconds), armX(); };
    animator.Play("ramp");
    EXPECT_NEAR(after(3), 3, kClose);
    // Playing the state that already plays doesn't rewind it; a given time does. That time is a
    // fraction of the clip: 0.25 × 4 s = 1 s.
    animator.Play("ramp");
    EXPECT_NEAR(after(0), 3, kClose);
    animator.Play("ramp", 0, 0.25f);
    EXPECT_NEAR(after(0), 1, kClose);
    // A fade into the same state starts it from 0 again, so when the fade ends after 0.5 s the arm
    // is at 0.5 and not at 1.5.
    animator.CrossFadeInFixedTime("ramp", 0.5f);
    EXPECT_NEAR(after(0.5f), 0.5f, kClose);

    // 0.5 + 7.5 = 8 s. The pose stays on the last key of the clip, while the normalized time runs
    // on to 8 / 4 = 2.
    EXPECT_NEAR(after(7.5f), 4, kClose);
    EXPECT_EQ(animator.currentState().normalizedTime, 2);
}

TEST_F(AnimatorTest, EachEventComesOncePerPlay)
{
    Animator& animator = Animate();
    animator.Play("ramp");
    animator.Evaluate(0);
    // Well past the 4 s of the clip, which doesn't loop, so "end" must not come again.
    RunSeconds(9);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "end"));

    animator.Play("loop");
    // The events fall at 0, 0.5, 1 and 1.5 s. Running to 1.7 s keeps clear of the next one at 2 s.
    RunSeconds(1.7f);
    EXPECT_THAT(heard, ElementsAre("left", "right", "left", "right"));
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTime)
{
    Animator& animator = Animate();
    animator.SetBool("flying", true);
    // A step of no length takes the transition, so the next 0.5 s are exactly half of its 1 s
    // fade: 5.
    animator.Evaluate(0);
    animator.Evaluate(0.5f);
    EXPECT_NEAR(armX(), 5, kClose);

    // The second hit arrives in "ramp" itself and has to start it anew, or x would reach 2. Taking
    // the transition uses up the trigger.
    for (int hit = 0; hit < 2; ++hit) {
        animator.SetTrigger("hit");
        animator.Evaluate(0);
        animator.Evaluate(1);
        EXPECT_NEAR(armX(), 1, kClose);
        EXPECT_FALSE(animator.GetBool("hit"));
    }

    animator.Play("meter");
    animator.SetFloat("progress", 0.25f);
    // The time of "meter" is the parameter and not the clock: 0.25 × 8 = 2, however long it runs.
    RunSeconds(1);
    EXPECT_NEAR(armX(), 2, kClose);
}

TEST_F(AnimatorTest, DisabledItHoldsAndReactivatedItStartsOver)
{
    Animator& animator = Animate();
    animator.Play("ramp");
    RunSeconds(1);
    animator.SetEnabled(false);
    RunSeconds(1);
    animator.SetEnabled(true);
    RunSeconds(1);
    // Only the two enabled seconds count. The tolerance allows for time passing in whole frames.
    EXPECT_NEAR(armX(), 2, 0.05f);

    doll.SetActive(false);
    // Asked for while inactive, so it is lost: reactivation starts the controller over at "rest".
    // Below, the same play after reactivation holds.
    animator.Play("twenty");
    doll.SetActive(true);
    RunFrames();
    EXPECT_EQ(armX(), 0);

    doll.SetActive(false);
    doll.SetActive(true);
    animator.Play("twenty");
    RunFrames();
    EXPECT_EQ(armX(), 20);
}

TEST_F(AnimatorTest, BehavioursCanHoldAndReleaseItAsASequencer)
{
    // Stops the animator on entering a state, so the sequence waits there until someone raises the
    // speed. Both steps write to the same list, which keeps entries and exits in their true order.
    struct Step : StateBehaviour {
        Step(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}
        void OnStateEnter(Animator& animator) override
        {
            animator.speed = 0;
            heard.push_back("+" + name);
        }
        void OnStateExit(Animator&) override { heard.push_back("-" + name); }

        std::string name;
        std::vector<std::string>& heard;
    };
    Animator& animator = Animate(R"({"layers": [{"states": {
        "a": {"transitions": [{"to": "b"}]}, "b": {"transitions": [{"to": "a", "fade": 0.25}]}}}]})");
    for (const char* state : {"a", "b"})
        animator.AddBehaviour(state, std::make_shared<Step>(state, heard));

    for (int release = 0; release < 4; ++release) {
        // High enough to pass a state and its fade within a frame. The next state entered sets the
        // speed back to 0, so each release gives exactly one entry, four in all.
        animator.speed = 10000;
        RunFrames(5);
    }
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("+a", "-a", "+b", "-b", "+a", "-a", "+b"));

    // Nothing is left or entered during the call itself; the next frame leaves "b" and enters "a".
    animator.Restart();
    EXPECT_THAT(heard, ElementsAre());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("-b", "+a"));
}

TEST_F(AnimatorTest, WhatIsMissingIsLoggedAndTheRestPlays)
{
    Animator& animator = Animate(R"({"layers": [{"states": {"wave": {"clip": {"seconds": 1, "tracks": {
        "tail.scale": 2, "face.show": "grin", "face.lookWeight": 1, "arm.position": [3, 0, 0]}}}}}]})");
    animator.Play("dance");
    animator.Play("wave", 4);
    animator.SetTrigger("jump");
    // Two frames, because a missing part or property has to be logged once and not again on every
    // frame.
    RunFrames(2);
    for (const char* missing : {"dance", "layer 4", "jump", "tail", "grin", "lookWeight"})
        EXPECT_EQ(log.TakeErrors(missing), 1) << missing;
    EXPECT_EQ(armX(), 3);

    // The animator must cope with a part destroyed while its clip plays. The reference `arm` is
    // dead from here on, so armX must not be called any more.
    DestroyNow(arm);
    RunFrames(2);
}

}
}

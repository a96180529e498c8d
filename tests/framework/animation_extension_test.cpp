/*
 * Exercises helpers around animators, look constraints, particles, curves and audio mixers, mostly
 * by running engine time and reading the resulting state. Assets are written as small JSON files
 * before the component or resource that loads them is created. The animator tests share one
 * two-layer controller, and the constraint tests hang their eyes and heads on the fixture's doll.
 * Screen input comes from the GUI fixture.
 */
#include "engine/animation/animator.h"
#include "engine/animation/look_at_solver.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "framework/util/animation_curve_extension.h"
#include "framework/util/animation_event_adapter.h"
#include "framework/util/animator_extension.h"
#include "framework/util/audio_mixer_extension.h"
#include "framework/util/component_extension.h"
#include "framework/util/eye_constraint_3d.h"
#include "framework/util/head_constraint_3d.h"
#include "framework/util/particle_system_extension.h"
#include "reactive/vorlan_rx.h"
#include "support/gui_test.h"
#include "support/near.h"

namespace bonko {
namespace {

using namespace AnimatorExtension;
using LookMode = LookConstraint::LookMode;

class AnimationExtensionTest : public GuiTest {
protected:
    /// It starts in "idle"; "wave" lasts 1.5 s and has the event "peak" half a second in.
    Animator& AddAnimator()
    {
        // The file has to exist before the component is added, since the animator is built from
        // the asset named "waver".
        WriteAsset("waver.animator.json", R"({"layers": [
            {"name": "base", "states": {"idle": {}, "wave": {"clip": {"seconds": 1.5, "events": {"0.5": "peak"}}}}},
            {"name": "face", "weight": 0.5, "states": {"none": {}}}]})");
        return Object::Create("waver").Add<Animator>("waver");
    }

    Object& doll = Object::Create("doll");
};

TEST_F(AnimationExtensionTest, AStateIsFinishedOnlyOnceItHasPlayedWithNoFadeRunning)
{
    Animator& animator = AddAnimator();
    auto& runner = doll.Add<RoutineRunner>();
    std::vector<float> missing;
    // Two watchers on the same state, differing only in how much time they need, each leave the
    // part that the animation did not fill.
    for (const float durationNeed : {2.0f, 1.0f})
        OnFinishAnimation(animator, runner, "wave", durationNeed, 1, [&](float rest) { missing.push_back(rest); });

    animator.CrossFadeInFixedTime("wave", 0.2f);
    // A cross fade is running, so even the state being left does not count as finished.
    EXPECT_FALSE(IsAnimationFinished(animator, "idle", 0));
    RunSeconds(1.4f);
    EXPECT_FALSE(IsAnimationFinished(animator, "wave", 1));
    EXPECT_TRUE(missing.empty());
    RunSeconds(0.2f);
    EXPECT_TRUE(IsAnimationFinished(animator, "base.wave", 1));
    // Needing 2 s after about 1.5 s of animation leaves 0.5. Needing 1 s leaves nothing, and the
    // rest is given as 0, not as a negative time. The state may also be named with its layer in
    // front.
    EXPECT_THAT(missing, testing::ElementsAre(testing::FloatNear(0.5f, 0.06f), 0));
}

TEST_F(AnimationExtensionTest, TweensAndWatchersEndWithTheAnimator)
{
    Animator& animator = AddAnimator();
    const Tween fade = DoLayerWeight(animator, 1, 1, 1);
    // Runs on the doll, which survives, so only the loss of the animator can end it. "wave" is
    // never played, hence the FAIL.
    const RoutineHandle watcher = OnFinishAnimation(animator, doll.Add<RoutineRunner>(), "wave", 1, [] { FAIL(); });
    RunSeconds(0.5f);
    // The layer starts at 0.5 and the default ease is three quarters through at half time: 0.5 +
    // 0.5 * 0.75 = 0.875.
    EXPECT_NEAR(animator.layerWeight(1), 0.875f, 0.01f);

    Destroy(animator.object());
    RunFrames(3);
    EXPECT_FALSE(fade.running() || watcher.running());
}

TEST_F(AnimationExtensionTest, ClipEventsReachTheSubjectOfTheirName)
{
    VorlanRx::AutoInitialize();
    Animator& animator = AddAnimator();
    auto& adapter = animator.object().Add<AnimationEventAdapter>();
    const WaitToken<> peak = adapter.WaitEmit("peak");
    // Differs from the clip's event only in its capital letter and has to stay waiting.
    const WaitToken<> other = adapter.WaitEmit("Peak");
    animator.Play("wave");
    // Just past the event at 0.5 s.
    RunSeconds(0.6f);
    EXPECT_TRUE(peak.HasResulted());
    EXPECT_FALSE(other.IsFinished());
}

TEST_F(AnimationExtensionTest, EyesChaseTheirPointInParallelAndSkipFramesWithoutOne)
{
    Object& left = doll.AddChild("left", {-0.03f, 0, 0});
    Object& right = doll.AddChild("right", {0.03f, 0, 0});
    left.SetEulerAngles({0, 90, 0});
    auto& eyes = doll.Add<EyeConstraint3D>();
    eyes.SetListEye({left, right});
    // Neither a target nor a camera exists here, so both modes lack a point to look at. The eyes
    // then keep the rotation they were given instead of snapping to some default.
    for (const LookMode lacking : {LookMode::Target, LookMode::Mouse}) {
        eyes.lookMode = lacking;
        RunFrames();
        EXPECT_THAT(left.forward(), IsNear(kRight));
    }

    eyes.SetEnabled(false);
    eyes.lookMode = LookMode::Position;
    eyes.SetEnabled(true);
    // Almost straight overhead, yet the eyes stop at 45 degrees, so the upward turn is limited.
    // Both get the same direction although they sit 0.06 apart.
    eyes.lookPos = {0, 12, 1};
    RunFrames();
    for (const Object* eye : {&left, &right})
        EXPECT_THAT(eye->forward(), IsNear(Normalized(Vec3(0, 1, 1))));
}

TEST_F(AnimationExtensionTest, EyesAndHeadFollowAFingerAndOtherwiseFaceTheViewer)
{
    Camera& camera = Object::Create("camera").Add<Camera>();
    camera.object().SetPosition({0, 0, -5});
    auto& solver = doll.Add<LookAtSolver>();
    solver.head = doll.AddChild("head");
    auto& head = doll.Add<HeadConstraint3D>();
    auto& eyes = doll.Add<EyeConstraint3D>();
    head.SetLookSolver(solver);
    head.lookMode = eyes.lookMode = LookMode::Mouse;
    // Fast enough for the head's target to have arrived by the time it is compared.
    head.lookSpeed = 100;
    eyes.lookOffset = kUp;

    RunFrames();
    // Without a finger the head aims one unit from itself towards the camera, while the eyes aim
    // at the camera itself and leave lookOffset out.
    EXPECT_THAT(solver.targetPosition.value(), IsNear(Vec3(0, 0, -1)));
    EXPECT_THAT(eyes.CalculateFinalLookPos().value(), IsNear(camera.object().position()));

    Press({900, 300});
    // A depth of 4 from a camera at z = -5 puts the point at z = -1, again one unit in front of
    // the head. With a finger down the eyes take this point and add their offset.
    EXPECT_THAT(camera.WorldToScreenPoint(*solver.targetPosition), IsNear(Vec3(900, 300, 4), 0.01f));
    EXPECT_THAT(eyes.CalculateFinalLookPos().value(), IsNear(*solver.targetPosition + kUp));
}

TEST_F(AnimationExtensionTest, RestartingParticlesBurstsAgainAndKeepsTheLiving)
{
    WriteAsset("pop.effect.json", R"({"burst": 4, "life": 5})");
    ParticleSystem& particles = AttachEffect(doll, "pop", true);
    RunFrames(2);
    ParticleSystemExtension::Restart(particles);
    RunFrames(2);
    // The first four live for 5 s and are still there when the restart adds four more.
    EXPECT_EQ(particles.particles().size(), 8);
}

TEST_F(AnimationExtensionTest, SineCurvesLeanTheirWayAndLevelsSurviveTheMixer)
{
    // The curves only resemble sines: a true one would give about 0.707 and 0.293 here.
    EXPECT_FLOAT_EQ(AnimationCurveExtension::OutSine(0, 0, 1, 1).Evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(AnimationCurveExtension::InSine(0, 0, 1, 1).Evaluate(0.5f), 0.25f);
    // Start and end share one time, so there is no span to divide by and the curve stays at 0.
    EXPECT_EQ(AnimationCurveExtension::OutSine(0, 0, 0, 5).Evaluate(1), 0);

    WriteAsset("one.mixer.json", R"({"groups": [{"name": "music", "parameter": "volume"}]})");
    AudioMixer& mixer = *Resources::Require<AudioMixer>("one");
    // A level above 1 is limited to 0 dB and reads back as 1. Level 0 goes to -80 dB and has to
    // read back as exactly 0.
    for (const auto [level, decibels, readBack] : {std::array{0.5f, -15.0f, 0.5f}, {2, 0, 1}, {0, -80, 0}}) {
        AudioMixerExtension::SetVolume(mixer, "volume", level);
        EXPECT_EQ(mixer.GetFloat("volume"), decibels);
        EXPECT_EQ(AudioMixerExtension::GetVolume(mixer, "volume"), readBack);
    }
}

}
}

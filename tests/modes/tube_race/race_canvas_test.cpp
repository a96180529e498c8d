/*
 * Puts the small pieces around a tube race on live engine objects: countdown, blinking label,
 * tutorial choice, haptics, no-fly zones and blocks. The tests that need scene objects build only
 * those their component reads, link them by hand and run frames so that it can start before
 * anything is checked. Contacts are not simulated: the tests hand a vehicle's collider to the
 * listener methods themselves, so they check the reaction and not the detection.
 */
#include <gtest/gtest.h>

#include "data/records/setting_di.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/device.h"
#include "engine/tween/tween.h"
#include "modes/tube_race/ai_path_follower.h"
#include "modes/tube_race/constants.h"
#include "modes/tube_race/countdown.h"
#include "modes/tube_race/hand_tutorial.h"
#include "modes/tube_race/no_fly_zone.h"
#include "modes/tube_race/obstacle_control.h"
#include "modes/tube_race/path_follower.h"
#include "modes/tube_race/race_canvas.h"
#include "modes/tube_race/race_feedback.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

class TubeRaceCanvasTest : public EngineTest {
protected:
    // Frames run after the down and again after the up, so the game sees the press and the release
    // in separate frames.
    static void Touch()
    {
        Input::FeedTouchDown(0, {300, 300});
        RunFrames();
        Input::FeedTouchUp(0, {300, 300});
        RunFrames();
    }
};

TEST_F(TubeRaceCanvasTest, TheCountdownRunsOnceFromTheFirstTouchAndASecondTouchChangesNothing)
{
    Object& root = Object::Create("countdown");
    auto& timer = root.Add<Timer>();
    timer.counter = root.AddChild("counter").Add<Label>();
    timer.bg = root.AddChild("bg");
    RunFrames();
    EXPECT_FALSE(timer.counter->object().activeSelf());

    Touch();
    EXPECT_EQ(timer.counter->text(), "3");
    RunSeconds(1.2f);
    // By 1.2 seconds the count has gone from 3 to 2. A touch that restarted it would put "3" back.
    Touch();
    EXPECT_EQ(timer.counter->text(), "2");
    ASSERT_TRUE(RunUntil([&] { return timer.counter->text() == "GO !!"; }, 3));
    EXPECT_TRUE(timer.bg->activeSelf());
    RunSeconds(1.1f);
    EXPECT_FALSE(timer.counter->object().activeSelf());
    EXPECT_FALSE(timer.bg->activeSelf());
    // The countdown is spent by now, so even a touch on the hidden counter must not show it again.
    Touch();
    EXPECT_FALSE(timer.counter->object().activeSelf());
}

TEST_F(TubeRaceCanvasTest, ABlinkingLabelFadesToItsAlphaAndBackUntilTheTweensOfItsNameAreKilled)
{
    Label& label = Object::Create("tapToPlayText").Add<Label>();
    Constants::FadeInOutAnimation(label, 0.5f, 0.35f);
    RunSeconds(0.35f);
    EXPECT_NEAR(label.color.a, 0.5f, 0.03f);
    RunSeconds(0.35f);
    EXPECT_NEAR(label.color.a, 1, 0.03f);
    // Stops partway through the next fade, where the alpha is still changing; a tween left alive
    // would move it away from `stopped` during the half second that follows. The id is the name of
    // the label's object.
    RunSeconds(0.2f);
    tween::KillById("tapToPlayText");
    const float stopped = label.color.a;
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(label.color.a, stopped);
}

TEST_F(TubeRaceCanvasTest, TheHandShowsTheDragOnlyWhereTheTapLineDoesNot)
{
    struct Case {
        bool tap, hand, blinks, handShown;
    };
    // The tap line wins when both flags are set: it blinks and the hand stays hidden. The hand
    // shows only with its own flag on and the tap flag off.
    for (const Case& c : {Case{true, true, true, false}, Case{false, true, false, true}, Case{true, false, true, false},
                          Case{false, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "tap " << c.tap << ", hand " << c.hand);
        Object& panel = Object::Create("gameplayPanel");
        Label& tap = panel.AddChild("tapToPlayText").Add<Label>();
        Object& tutorial = panel.AddChild("handTutorial");
        tutorial.SetActive(false);
        auto& hand = tutorial.Add<HandTutorialControl>();
        hand.Hand = tutorial.AddChild("Hand").Add<Image>();
        panel.AddWith<GameplayPanelControl>([&](GameplayPanelControl& control) {
            control.useTapControlTutorial = c.tap;
            control.useHandSliderTutorial = c.hand;
            control.tapToPlayText = tap;
            control.handTutorialControl = hand;
        });
        RunSeconds(0.35f);
        EXPECT_EQ(tap.object().activeSelf() && tap.color.a < 0.9f, c.blinks);
        EXPECT_EQ(tutorial.activeSelf(), c.handShown);
        // All cases run in one scene and reuse the same object names, so each panel has to be gone
        // before the next is built.
        Destroy(panel);
        RunFrames();
    }
}

TEST_F(TubeRaceCanvasTest, HapticsPlayTheirPresetOnlyWhileTheSettingIsOn)
{
    std::vector<Haptic> played;
    Device::onHaptic().Add(Owner::Nobody(), [&](Haptic haptic) { played.push_back(haptic); });
    HapticManager::Instance().PlayHaptic(HapticType::Success);
    SettingDI::SetHaptic(false);
    HapticManager::Instance().PlayHaptic(HapticType::Failure);
    // The second call came after the setting was switched off, so it must add nothing, not even
    // its own preset.
    EXPECT_EQ(played, std::vector<Haptic>{Haptic::Success});
}

TEST_F(TubeRaceCanvasTest, TheHapticsAreOneObjectMadeOnFirstUseThatOutlivesALevelAndDestroysALaterOne)
{
    HapticManager& first = HapticManager::Instance();
    EXPECT_EQ(first.object().name, "TubeRace.HapticManager");
    // The level brings a haptics object of its own, which meets the one already made by the first
    // `Instance()` call.
    Scenes::Register("TubeRace_Level_2", [](Scene& scene) { scene.Create("Haptics").Add<HapticManager>(); });
    Scenes::Load("TubeRace_Level_2");
    RunFrames(2);
    EXPECT_EQ(&HapticManager::Instance(), &first);
    // The address shows that the first object is still the one in use; the count shows that the
    // level's own was removed and not merely ignored.
    EXPECT_EQ(Scenes::FindComponents<HapticManager>().size(), 1u);
}

/// A vehicle with its tagged body, standing still.
template <class Follower>
Follower& Vehicle(const char* tag, Collider*& body)
{
    Object& root = Object::Create(tag);
    auto& follower = root.Add<Follower>();
    // The tag and the collider sit on the child while the follower sits on the root, so a contact
    // handler has to find its way from the body up to the component.
    Object& car = root.AddChild("Car");
    car.tag = tag;
    body = &car.Add<BoxCollider>();
    return follower;
}

TEST_F(TubeRaceCanvasTest, ANoFlyZoneKeepsEitherKindOfVehicleOnTheWallUntilItLeaves)
{
    Collider* playerBody = nullptr;
    Collider* opponentBody = nullptr;
    auto& player = Vehicle<PathFollower>("Player", playerBody);
    auto& opponent = Vehicle<AIPathFollower>("Ai", opponentBody);
    ContactListener& zone = Object::Create("noFly").Add<NoFlyManager>();
    RunFrames();

    zone.OnTriggerEnter(*playerBody);
    zone.OnTriggerEnter(*opponentBody);
    EXPECT_FALSE(player.motion.canFly);
    EXPECT_FALSE(opponent.motion.canFly);
    // Only the player leaves here. The opponent is still inside, so its ban must stay, which shows
    // that the zone releases the vehicle that left and no other.
    zone.OnTriggerExit(*playerBody);
    EXPECT_TRUE(player.motion.canFly);
    EXPECT_FALSE(opponent.motion.canFly);
}

TEST_F(TubeRaceCanvasTest, OnlyTheFirstHitOfABlockSlowsAndTheBoostRunsThroughIt)
{
    Collider* playerBody = nullptr;
    Collider* opponentBody = nullptr;
    auto& player = Vehicle<PathFollower>("Player", playerBody);
    auto& opponent = Vehicle<AIPathFollower>("Ai", opponentBody);
    // Returns the block as a `ContactListener`, the type through which the test delivers the hits.
    const auto block = []() -> ContactListener& {
        Object& crate = Object::Create("block");
        crate.Add<BoxCollider>();
        crate.Add<Rigidbody>();
        return crate.Add<ObstacleControl>();
    };
    ContactListener& first = block();
    ContactListener& boosted = block();
    RunFrames();

    opponent.motion.speed = 40;
    first.OnCollisionEnter({.collider = opponentBody});
    EXPECT_FLOAT_EQ(opponent.motion.speed, ObstacleControl::kSpeedAfterHit);
    // The opponent has used up this block, so the player drives through it at an unchanged 45.
    player.motion.speed = 45;
    first.OnCollisionEnter({.collider = playerBody});
    EXPECT_FLOAT_EQ(player.motion.speed, 45);

    // A boosted vehicle keeps its 45 even on a fresh block, yet the block still counts as hit, so
    // it is spent for whoever comes next.
    player.motion.landBoost = true;
    boosted.OnCollisionEnter({.collider = playerBody});
    EXPECT_FLOAT_EQ(player.motion.speed, 45);
    EXPECT_TRUE(static_cast<ObstacleControl&>(boosted).collided);
}

}
}

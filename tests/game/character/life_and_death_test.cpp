/*
 * Follows the character from death through revival as a devil to healing, and checks events,
 * timings, tint and the input block. The fixture appends a word to heard when one of the global
 * streams fires. SecondsUntil runs the game until a given word is the newest, and ExpectWhole then
 * checks the state he is left in.
 */
#include "engine/core/time.h"
#include "framework/streams/global_stream.h"
#include "game/character/devil_tint.h"
#include "game/popups/popup_overlay_all.h"
#include "home_character_test.h"
#include "ui/audio/audio_source_controller.h"

namespace bonko {
namespace {

using testing::ElementsAre;

class LifeAndDeathTest : public HomeCharacterTest {
protected:
    LifeAndDeathTest()
    {
        GlobalStream::GamePlay::OnBonkoStartDie().Subscribe([this] { heard.push_back("dying"); });
        GlobalStream::GamePlay::OnBonkoDieCompleted().Subscribe([this] { heard.push_back("dead"); });
        GlobalStream::GamePlay::OnBonkoRevertDieCompleted().Subscribe([this] { heard.push_back("revived"); });
        GlobalStream::GamePlay::OnBonkoHealingCompleted().Subscribe([this] { heard.push_back("healed"); });
    }

    /// Infinite when it does not come.
    float SecondsUntil(std::string_view event)
    {
        const float start = Time::time();
        // Only the newest word counts, so an event followed by another in the same frame would be
        // missed. Infinity fails both EXPECT_NEAR and EXPECT_LT.
        return RunUntil([&] { return !heard.empty() && heard.back() == event; }) ? Time::time() - start : INFINITY;
    }

    void ExpectWhole(bool devil)
    {
        // Gives whatever still moves after the event a second to settle.
        RunSeconds(1);
        EXPECT_EQ(action(), "idle");
        EXPECT_EQ(bonko->IsDevil(), devil);
        EXPECT_EQ(MaterialOf(body()).color, DevilTint(devil));
        EXPECT_EQ(MaterialOf(pieces()).color, DevilTint(devil));
        EXPECT_EQ(Shows("devil_horn_L"), devil);
        EXPECT_FALSE(pieces().activeSelf());
        EXPECT_LT(Angle(body().Descendant("glasses").localRotation(), kNoRotation), 0.1f);
        EXPECT_EQ(PopupOverlayAll::showQueueCount(), 0);
    }

    std::vector<std::string> heard;
};

TEST_F(LifeAndDeathTest, DiesComesBackAsADevilAndIsHealedMoreThanOnce)
{
    RunFrames();
    for (int round = 0; round < 2; ++round) {
        bonko->Die();
        EXPECT_THAT(heard, ElementsAre("dying"));
        RunSeconds(1);
        EXPECT_GT(Angle(body().Descendant("glasses").localRotation(), kNoRotation), 10);
        // Counted from one second after Die, so the whole death takes about 2.7 s.
        EXPECT_NEAR(SecondsUntil("dead"), 1.7f, 0.1f);
        EXPECT_TRUE(pieces().activeSelf() && !body().activeSelf());
        // Death must not end by itself; he stays in "die" until RevertDie.
        RunSeconds(3);
        EXPECT_EQ(action(), "die");

        bonko->RevertDie();
        EXPECT_NEAR(SecondsUntil("revived"), 4, 0.1f);
        ExpectWhole(true);

        bonko->Healing();
        // Healing blocks the input at once, with a single entry; ExpectWhole checks that it is
        // gone afterwards.
        EXPECT_EQ(PopupOverlayAll::showQueueCount(), 1);
        EXPECT_NEAR(SecondsUntil("healed"), 3.8f, 0.1f);
        ExpectWhole(false);
        // Emptying the list lets the next round expect "dying" alone again. An event that fired
        // twice would fail here.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("dying", "dead", "revived", "healed"));
    }
}

TEST_F(LifeAndDeathTest, ASceneCanStartWithHimLyingSilentlyInPieces)
{
    struct DeadStart : Component {
        Ref<Bonko> character;
        void OnFirstFrame() override { character->DieImmediateNoAnim(); }
    };
    // The fixture's living character has to go first. The new one is assigned to bonko, so the
    // helpers read from him.
    DestroyNow(room);
    BuildObject("room", nullptr, [this](Object& root) {
        auto& start = root.Add<DeadStart>();
        start.character = bonko = PlaceHomeCharacter(root);
    });
    RunFrames();
    EXPECT_TRUE(pieces().activeSelf() && !body().activeSelf());
    EXPECT_LT(pieces().Descendant("head").position().y, 0.5f);
    // A false result means that three seconds passed with no sound and no event: this death skips
    // "dying" and "dead" altogether.
    EXPECT_FALSE(RunUntil([&] { return AudioSourceController::totalController() > 0 || !heard.empty(); }, 3));

    bonko->RevertDie();
    EXPECT_LT(SecondsUntil("revived"), 5);
    ExpectWhole(true);
}

TEST_F(LifeAndDeathTest, HeFlashesWhileRevivingAndEndsRed)
{
    RunFrames();
    bonko->DieImmediateNoAnim();
    bonko->RevertDie();
    ASSERT_TRUE(RunUntil([&] { return body().activeSelf(); }));
    // Each tint must turn up within 0.25 s of the one before, so the sequence proves repeated
    // flashes and not a single change of color.
    for (const bool red : {true, false, true, false})
        EXPECT_TRUE(RunUntil([&] { return MaterialOf(body()).color == DevilTint(red); }, 0.25f));
    RunSeconds(1.9f);
    // The red tint comes before the devil flag: at this point the color is already final while
    // IsDevil is still false.
    EXPECT_FALSE(bonko->IsDevil());
    EXPECT_EQ(MaterialOf(body()).color, DevilTint(true));
}

TEST_F(LifeAndDeathTest, HealingThatIsCutShortFreesTheInput)
{
    RunFrames();
    bonko->Healing();
    bonko->Idle();
    bonko->Healing();
    // Idle cut the first healing short, so its block must be gone; were it left behind, the count
    // would be 2. Destroying the room in the middle of the second healing has to release that
    // block too.
    EXPECT_EQ(PopupOverlayAll::showQueueCount(), 1);
    DestroyNow(room);
    EXPECT_EQ(PopupOverlayAll::showQueueCount(), 0);
}

}
}

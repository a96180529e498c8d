/*
 * Plays the prototype's wardrobe and game scenes through the playtest driver. A test begins in the
 * talking scene, opens the scene it needs, then mixes scripted taps with direct calls on that
 * scene's components. Results are read from stored keys, from counts of live components and from
 * what is visible. Stored keys outlast a scene load, which the tests that open a scene twice
 * depend on.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/model.h"
#include "modes/prototype/auto_fire.h"
#include "modes/prototype/control.h"
#include "modes/prototype/effects.h"
#include "modes/prototype/game_manage.h"
#include "modes/prototype/new_game_manager.h"
#include "modes/prototype/rating.h"
#include "modes/prototype/tags.h"
#include "modes/prototype/tank.h"
#include "modes/prototype/weapons.h"
#include "playtest/driver.h"
#include "ui/audio/audio_asset.h"

namespace bonko::prototype {
namespace {

class PrototypeScenesTest : public testing::Test {
protected:
    void SetUp() override { game.Play("until tappable buttonAccept\ntap buttonAccept\nuntil scene \"Talking Mode\""); }

    // Returns once the named scene is active, so components may be looked up right after it.
    // Opening the same scene again stands for a later visit; references taken before that should
    // not be kept.
    void Open(std::string_view scene) { game.Play(fmt::format("load {0}\nuntil scene {0}", scene)); }

    // Dereferences the result unchecked, so call it only after the game scene has been opened.
    static gameManage& Game() { return *FindGameManage(); }

    template <class T>
    static size_t Count()
    {
        return Scenes::FindComponents<T>().size();
    }

    playtest::Driver game;
};

TEST_F(PrototypeScenesTest, TheWardrobeGivesAFirstVisitCoinsButLeavesABalanceAsItIs)
{
    // An empty purse is raised to 500, while 20 stays 20. The balance has to be stored before the
    // scene opens.
    for (const auto& [balance, shown] : {std::pair{0, "500"}, std::pair{20, "20"}}) {
        KeyValueStore::SetInt("coin", balance);
        Open("charSelect");
        game.Play(fmt::format("expect text coins {}", shown));
        EXPECT_EQ(KeyValueStore::GetInt("coin"), std::stoi(shown));
    }
}

TEST_F(PrototypeScenesTest, AHitSendsACoinForEveryFiveItPaysAndOneMore)
{
    Open("game");
    // The count is paid / 5 + 1 in whole numbers: 10 gives 3 coins and 4 gives 1.
    for (const auto& [paid, coins] : {std::pair{10, 3u}, std::pair{4, 1u}}) {
        // Counted as a difference, so coins left from the round before do not matter.
        const size_t before = Count<coinMove>();
        Game().coinAdd(paid);
        EXPECT_EQ(Count<coinMove>() - before, coins) << paid;
        game.Wait(2);
    }
    EXPECT_EQ(KeyValueStore::GetInt("coin"), 14);
}

TEST_F(PrototypeScenesTest, AHitPlaysTheCoinCounter)
{
    Open("game");
    ASSERT_TRUE(Game().coinAni);
    EXPECT_TRUE(Game().coinAni->currentState().IsName("idle"));
    Game().coinAdd(1);
    // The animator needs a frame to move from idle to the new state.
    game.Step();
    EXPECT_TRUE(Game().coinAni->currentState().IsName("play"));
}

TEST_F(PrototypeScenesTest, TheGameHoldsWhatItsWeaponsLoadSoThatNoFirstShotWaitsForIt)
{
    Open("game");
    // Drops its own reference before the clean-up and watches through a weak one. The asset
    // survives only if the scene holds it too.
    const auto kept = [](auto asset, std::string_view path) {
        const std::weak_ptr held = asset;
        asset.reset();
        // As once a scene has been built: what nothing holds is let go of.
        Resources::LetGoOfUnused();
        EXPECT_FALSE(held.expired()) << path;
    };
    for (const std::string_view model :
         {"models/torture/ball", "models/torture/rainbow", "models/torture/zapper_bullet", "models/prototype/tank_head",
          "models/torture/coin"})
        kept(Resources::Load<Model>(model), model);
    for (const std::string_view sound : {"sounds/torture/popper_hit", "sounds/torture/rainbow_fire"})
        kept(Resources::Load<AudioAsset>(sound), sound);
}

TEST_F(PrototypeScenesTest, AutoFireWithEveryPlaceBusyPutsNothingDown)
{
    Open("game");
    const size_t places = Game().autoFirePoint.size();
    // Asks for one weapon more than there are places; the last request must add nothing.
    for (size_t weapon = 0; weapon < places + 1; ++weapon)
        Game().btnAutoFire(3);
    EXPECT_EQ(Count<autoFireCD>(), places);
    EXPECT_FALSE(Game().openDO());
}

TEST_F(PrototypeScenesTest, AWeaponNumberOutOfRangeIsAnErrorAndChangesNothing)
{
    Open("game");
    // Announces the errors before they are provoked, since they are what the test wants.
    game.log().Allow("No weapon");
    Game().btnAutoFire(99);
    Game().getAtkObj(-1);
    Game().btnAtkObj(3);
    Game().btnAtkObj(-2);
    game.Step();
    EXPECT_EQ(Count<autoFireCD>(), 0u);
    EXPECT_FALSE(Game().getAtkObjUI->activeSelf());
    // Of the two calls to btnAtkObj, 3 is accepted and -2 is refused, so the earlier choice must
    // still stand.
    EXPECT_EQ(Game().touch->objNum, 3);
    EXPECT_TRUE(game.log().Contains("No weapon 99"));
    EXPECT_TRUE(game.log().Contains("No weapon -2"));
}

TEST_F(PrototypeScenesTest, AWeaponThatCostsTooMuchStaysLockedInTheNextVisit)
{
    Open("game");
    // Nothing has been earned yet, so 50 is out of reach. No key may be written, because the next
    // visit would read it as unlocked.
    Scenes::FindComponent<NewGameManager>()->UnlockWeapon3(50);
    EXPECT_FALSE(KeyValueStore::Has("UnlockWeapon3"));
    Open("game");
    EXPECT_TRUE(Scenes::FindComponent<NewGameManager>()->lockweapon3->activeSelf());
}

TEST_F(PrototypeScenesTest, UnlockingAllGivesAutomaticButtonsOnlyToWeaponsThatCanStandOnAPlace)
{
    Open("game");
    game.Play("tap buttonPause\nuntil tappable buttonUnlockAllWeapon\ntap buttonUnlockAllWeapon\ntap buttonResume");
    // Again in a later visit, where only the manager's keys say what is unlocked.
    for (int visit = 0; visit < 2; ++visit) {
        // The first four weapons get the button and its timer text; the fifth gets neither.
        for (int weapon = 1; weapon <= 4; ++weapon)
            game.Play(fmt::format("expect visible weapon_{0}/btnAutoFire\nexpect visible weapon_{0}/timeText", weapon));
        game.Play("expect not visible weapon_5/btnAutoFire\nexpect not visible weapon_5/timeText");
        Open("game");
    }
}

TEST_F(PrototypeScenesTest, GoingHomeFromThePauseMenuRunsTheHomeAtFullSpeed)
{
    Open("game");
    game.Play("tap buttonPause\nwait 0.5");
    // The time scale is global and outlives the scene, so leaving from the pause menu has to put
    // it back to 1 or the home would run at 0.3.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    game.Play("tap buttonBackToTalkingMode\nuntil scene \"Talking Mode\"");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(PrototypeScenesTest, WearingTheHatLeavesAccessoriesThatWereNeverBoughtUnbought)
{
    Open("charSelect");
    // The second tap moves on to hat number 2, the nightcap. Wearing it must not mark it as
    // bought, and the glasses keep their 0.
    game.Play("tap buttonHat\ntap buttonHat\nexpect visible nightcap");
    EXPECT_EQ(KeyValueStore::GetInt("char1hat"), 2);
    EXPECT_EQ(KeyValueStore::GetInt("char1glasses"), 0);
    EXPECT_EQ(KeyValueStore::GetInt("boughtchar1hat2"), 0);
}

TEST_F(PrototypeScenesTest, FiveStarsOpenTheStorePageAndPutThePromptAwayForGood)
{
    Open("game");
    std::vector<std::string> links;
    // Collects the links the game opens, so the test can tell three stars, which open none, from
    // five, which open exactly one.
    Device::onLinkOpened().Add(Owner::Nobody(), [&](std::string_view link) { links.emplace_back(link); });
    game.Play("until visible RateUs within 70\ntap RateUs/buttonStar3");
    EXPECT_TRUE(links.empty());
    game.Play("tap RateUs/buttonStar5\nwait 1.5\nexpect not visible RateUs");
    ASSERT_EQ(links.size(), 1u);
    // Looks among inactive objects too, in case the component went to sleep together with the
    // prompt.
    EXPECT_TRUE(links[0].starts_with(Scenes::FindComponent<RatingSystem>(Search::IncludeInactive)->AndroidRatingURI));
    Open("game");
    // As long as the first prompt was given to appear, so a prompt that came back would be seen.
    game.Wait(70);
    EXPECT_FALSE(Scenes::FindComponent<NewGameManager>()->RateUs->activeSelf());
}

TEST_F(PrototypeScenesTest, APressOffTheGroundPutsNothingDownAndOneOnItLetsGoOfWhatIsHeld)
{
    Open("game");
    // Positions are fractions of the screen with y growing downwards: 0.3 is in the sky, while
    // 0.62 and 0.66 are on the ground.
    game.Play("tap 0.7,0.3\nwait 0.5");
    EXPECT_EQ(Count<beachball>(), 0u);
    // Let go of over the sky, the first ball is still held.
    game.Play("press 0.4,0.62\nmove 0.7,0.3 0.2\nrelease\nwait 0.2");
    ASSERT_EQ(Count<beachball>(), 1u);
    const Ref<beachball> first = Scenes::FindComponent<beachball>();
    EXPECT_FALSE(first->mouseUpDO);
    // One press does two things: it lets go of the ball still held and puts a second one down.
    game.Play("press 0.2,0.66\nwait 0.1");
    EXPECT_TRUE(first->mouseUpDO);
    EXPECT_EQ(Count<beachball>(), 2u);
    game.Play("release");
}

TEST_F(PrototypeScenesTest, AThrowIntoTheGroundPaysNothingAndIsPutAway)
{
    Open("game");
    // Weapon 0 is the ball and weapon 1 the knife. They differ in whether the ground ends their
    // flight, but both must be gone in the end and neither may pay.
    for (const int weapon : {0, 1}) {
        const Ref<Object> toy =
            Instantiate(Game().atkObj[static_cast<size_t>(weapon)], {.position = Vec3(-2, 0.4f, -2)});
        game.Step();
        // The target is straight below the toy, so the throw goes into the ground and cannot meet
        // him.
        toy->LookAt(Vec3(-2, -1, -2));
        SendMouseUp(*toy);
        game.Wait(1);
        EXPECT_TRUE(toy) << weapon;
        // The knife's flight ends where it lands; the ball's goes on.
        EXPECT_EQ(toy->Require<thrownWeapon>().hitDO, weapon == 1);
        // Makes 5.5 seconds since the throw, when both must have been put away.
        game.Wait(4.5f);
        EXPECT_FALSE(toy) << weapon;
    }
    EXPECT_EQ(KeyValueStore::GetInt("coin"), 0);
}

TEST_F(PrototypeScenesTest, ABallThatHitsStaysFiveSecondsFromItsHit)
{
    Open("game");
    const Ref<Object> aim = Scenes::FindWithTag(kPlayerPointTag);
    // Three units in front of the aim point, far enough for the flight to take a measurable time.
    const Ref<Object> ball = Instantiate(Game().atkObj[0], {.position = aim->position() + Vec3(0, 0, -3)});
    game.Step();
    ball->LookAt(aim->position());
    SendMouseUp(*ball);
    const float thrown = Time::time();
    ASSERT_TRUE(game.WaitFor([&] { return ball->Require<thrownWeapon>().hitDO; }, 2));
    const float hit = Time::time();
    // The next check looks 5.2 seconds after the throw. With a hit at least 0.3 later, a ball
    // timed from its hit is still there, while one timed from the throw is gone.
    ASSERT_GT(hit - thrown, 0.3f) << "too near to tell the two clocks apart";
    game.Wait(thrown + 5.2f - Time::time());
    EXPECT_TRUE(ball) << "past five seconds from the throw";
    // For a hit 0.4 seconds after the throw, the ball is due to go at 5.4 and is looked for at
    // 5.6.
    game.Wait(hit + 5.2f - Time::time());
    EXPECT_FALSE(ball);
}

TEST_F(PrototypeScenesTest, OneTankAtATimeShellsHimFiveTimesAndLeaves)
{
    Open("game");
    // Two tanks are called in a row; after a frame only one may remain.
    for (int call = 0; call < 2; ++call)
        Instantiate(Game().atkObj.back(), {.position = Vec3(0, 0.4f, -2)});
    game.Step();
    ASSERT_EQ(Count<atkTank>(), 1u);
    const float entry = Scenes::FindComponent<atkTank>()->object().position().x;
    // The tank enters at a smaller x than the place where it stops, so it has to drive in first.
    EXPECT_LT(entry, Scenes::FindComponent<atkTank>()->posXstop);
    ASSERT_TRUE(game.WaitFor([] { return Count<atkTank>() == 0; }, 40));
    // The whole balance, so the tank that was turned away must not have paid anything.
    EXPECT_EQ(KeyValueStore::GetInt("coin"), 50);
}

}
}

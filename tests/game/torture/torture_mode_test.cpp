/*
 * Takes the bout from the last hit point through the refused reward to the revive offer and back
 * to playing. The character's hit points drive the mode's state graph, and the saved death flag
 * decides where a later visit begins. The tests change the hit points or the saved flag, wait for
 * the graph to reach a named state, and then check position, health and ads there.
 */
#include "ads/core/ads_manager.h"
#include "data/records/mode_records.h"
#include "support/near.h"
#include "torture_test.h"

namespace bonko {
namespace {

using Thudley::TortureMode;
using Thudley::TortureModeDI::IsDie;

/// Ends with the test, however that ends, since the ad formats may outlive it.
struct Subscription {
    Disposable handle;
    ~Subscription() { handle.Dispose(); }
};

class TortureModeTest : public TortureTest {
protected:
    /// Wears him down, as hits do, so that his bar drains; lets him burst, refuses the reward and waits at the revive
    /// screen.
    void KillAndRefuse()
    {
        // A quarter is left for a second so that the bar has visibly dropped, which gives the
        // later check for a full bar something to prove.
        Character().currentHp = Character().MaxHp() / 4;
        game.Wait(1);
        Character().currentHp = 0;
        Tap("buttonRefuse");
        ASSERT_TRUE(game.WaitFor([] { return State() == "ask_revive"; }, 5)) << State();
    }
};

TEST_F(TortureModeTest, ComingBackDeadGoesStraightToTheReviveOfferAndHeStaysBelowTheStage)
{
    game.Play("set tortureMode/isDie bool true\n restart");
    game.Wait(2);
    EXPECT_EQ(State(), "ask_revive");
    // He is never raised on this path, so he must still be at the hiding position.
    EXPECT_THAT(Character().object().position(), IsNear(TortureMode::characterHidePos));
    game.Play("expect tappable buttonReviveByAds\n expect not visible buttonAutoAllWeapon");
}

TEST_F(TortureModeTest, ExactlyNoHitPointsLeftEndsTheBout)
{
    // The bound is exactly zero: 0.01 keeps the bout going, 0 ends it and sets the death flag.
    for (const auto& [hp, ends] : {std::pair{0.01f, false}, {0.0f, true}}) {
        Character().currentHp = hp;
        game.Step(2);
        EXPECT_EQ(State() != "playing", ends) << hp;
        EXPECT_EQ(IsDie(), ends) << hp;
    }
}

TEST_F(TortureModeTest, EitherReviveRaisesHimAtFullStrengthAndOnlyPayingCoinsIsFollowedByAnInterstitial)
{
    std::vector<std::string> interstitials;
    // The handler refers to the list above. Locals are destroyed in reverse order, so the
    // subscription is gone before the list is.
    const Subscription asking{AdsManager::Interstitial().PhaseEvents.OnAfterValidate.Subscribe(
        [&](const auto& data) { interstitials.push_back(data.Reason().value_or("")); })};
    struct Revive {
        std::string how;
        std::function<void()> revive;
        bool interstitial;
    };
    const Revive kRevives[] = {
        {"by ad",
         [this] {
             Tap("buttonReviveByAds");
             game.Play("until tappable buttonCloseAd within 3\n wait 3.2\n tap buttonCloseAd");
         },
         false},
        {"by coins",
         [this] {
             // Gives him enough coins to pay, whatever the wallet held after the first pass.
             game.Play("set inventory/singleton/coin/amount long 1000");
             Tap("buttonReviveByCoin");
         },
         true},
    };
    for (const Revive& revive : kRevives) {
        SCOPED_TRACE(revive.how);
        KillAndRefuse();
        ASSERT_TRUE(IsDie());
        // Drops requests made while he was dying, so that those counted below come from the
        // revive.
        interstitials.clear();
        revive.revive();
        // Below the stage, and up through it.
        ASSERT_TRUE(game.WaitFor([] { return State() == "pre_playing"; }, 5)) << State();
        // Flag and health are already restored while he is still below the stage, before he can be
        // hit again.
        EXPECT_FALSE(IsDie());
        EXPECT_EQ(Character().CurrentHp(), Character().MaxHp());
        EXPECT_LT(Character().object().position().y, -3);
        UntilPlaying();
        EXPECT_THAT(Character().object().position(), IsNear(Vec3(0)));
        EXPECT_EQ(Mode().hpProgressor->AnimateProgress(), 1);
        // Counts by reason, so an interstitial asked for on other grounds does not disturb the
        // result.
        EXPECT_EQ(std::ranges::count(interstitials, "after_revive"), revive.interstitial ? 1 : 0);
    }
}

}
}

/*
 * Checks the on-screen counter that follows a wallet, and above all how it holds its number back
 * while won coins are still flying towards it. The tests change the wallet through MoneyDI, start
 * or end a plus effect on the counter, let frames pass and compare what is shown with the wallet.
 * The wallet changes at once and the counter catches up, so the number of frames run between the
 * two matters.
 */
#include "content/kit/kit.h"
#include "data/money/money_di.h"
#include "support/reactive_test.h"

namespace bonko {
namespace {

class MoneyDisplayerTest : public ReactiveTest {
protected:
    MoneyDisplayerTest()
    {
        // Empties the wallet before the counter exists, so that the tests can expect absolute
        // numbers.
        MoneyDI::Coin().Minus(MoneyDI::Coin().Amount());
        BuildObject("hud", nullptr, [this](Object& root) {
            const auto hud = kit::Hud(root);
            counter = kit::CoinCounter(hud).At(kit::TopLeft);
            items = kit::ItemBurst(hud);
            source = kit::Box(hud, "source");
        });
        RunFrames();
    }

    // The text may be abbreviated, 1200 as "1.2K", so tests that need exact numbers turn
    // useAbbreviated off first.
    std::string Shown() const { return counter->textAmount->text(); }

    /// Every amount that the counter goes through from now on.
    std::vector<std::int64_t> Watch(float seconds)
    {
        std::vector<std::int64_t> steps;
        for (float time = 0; time < seconds; time += float(kFrameSeconds)) {
            RunFrames();
            const std::int64_t amount = counter->currentAnimateAmount().ToLong();
            // Drops only repeats in a row. A number that rises and falls back still leaves both
            // steps, which the check for a sorted list depends on.
            if (steps.empty() || steps.back() != amount)
                steps.push_back(amount);
        }
        return steps;
    }

    Ref<MoneyDisplayer> counter;
    Ref<GameItemEmissionAndFlyEffectUI> items;
    Ref<Object> source;
};

TEST_F(MoneyDisplayerTest, ItFollowsItsOwnWalletAFrameLateOrAtOnceWhileHidden)
{
    MoneyDI::Coin().Plus(1200);
    MoneyDI::Gem().Plus(7);
    EXPECT_EQ(Shown(), "0");
    RunFrames(2);
    EXPECT_EQ(Shown(), "1.2K");

    // 1200 - 150 = 1050 would lose its last digits when abbreviated. An inactive counter needs no
    // frame to catch up.
    counter->useAbbreviated = false;
    counter->object().SetActive(false);
    MoneyDI::Coin().Minus(150);
    EXPECT_EQ(Shown(), "1050");
}

TEST_F(MoneyDisplayerTest, AGainRisesCellByCell)
{
    int finishes = 0;
    MoneyDI::Coin().Plus(500);
    counter->ShowPlusEffect(*source, [&] { ++finishes; });
    const auto steps = Watch(1.5f);
    // The gain arrives in 15 cells of 500 / 15 = 33, rounded down. With the starting 0 that makes
    // 16 values: 14 cells reach 462, and the last one brings the remaining 38.
    ASSERT_EQ(steps.size(), 16u);
    EXPECT_EQ(steps[0], 0);
    EXPECT_EQ(steps[14], 14 * 33);
    EXPECT_EQ(steps[15], 500);

    // The counter already shows the whole wallet, so no flight starts and the callback isn't
    // called.
    counter->ShowPlusEffect(*source, [&] { ++finishes; });
    RunSeconds(1.5f);
    EXPECT_EQ(finishes, 1) << "nothing was left to show";
}

TEST_F(MoneyDisplayerTest, ItNeverOvershootsWhenMoreComesDuringAFlight)
{
    // The wallet isn't reset between rounds: the first ends at 400 and the second at 800. The
    // extra 100 comes first without an effect of its own, then with one.
    for (const bool announced : {false, true}) {
        MoneyDI::Coin().Plus(300);
        counter->ShowPlusEffect(*source);
        RunSeconds(0.3f);
        MoneyDI::Coin().Plus(100);
        if (announced)
            counter->ShowPlusEffect(*source);

        const auto steps = Watch(2);
        // A number that went too far would have to come down again and break the order.
        EXPECT_TRUE(std::ranges::is_sorted(steps)) << testing::PrintToString(steps);
        EXPECT_EQ(steps.back(), MoneyDI::Coin().Amount().ToLong());
    }
}

TEST_F(MoneyDisplayerTest, WhatIsSpentDuringAFlightComesOffTheNumberAtOnce)
{
    counter->useAbbreviated = false;
    MoneyDI::Coin().Plus(1000);
    RunFrames(2);
    // The ten coins of a hit fly in, as a weapon is bought.
    MoneyDI::Coin().Plus(10);
    counter->BeginCustomPlusEffect();
    RunFrames(2);
    // The wallet is at 1010 - 300 = 710, but 10 coins are still in the air, so 700 is shown until
    // they land.
    MoneyDI::Coin().Minus(300);
    RunFrames(2);
    EXPECT_EQ(Shown(), "700");
    counter->PlusAnimationAmount(10);
    counter->EndCustomPlusEffect();
    EXPECT_EQ(Shown(), "710");

    // Spending the coins still on their way shows nothing below nought.
    MoneyDI::Coin().Plus(10);
    counter->BeginCustomPlusEffect();
    // The wallet falls to 0 with 10 coins still in flight. 0 - 10 would be negative, so the number
    // stops at 0.
    MoneyDI::Coin().Minus(720);
    RunFrames(2);
    EXPECT_EQ(Shown(), "0");
    counter->EndCustomPlusEffect();
    EXPECT_EQ(Shown(), "0");
}

TEST_F(MoneyDisplayerTest, ACallersOwnEffectHoldsTheNumberUntilItsLastEnd)
{
    MoneyDI::Coin().Plus(10);
    // Effects are counted: the first end leaves the number held at the 1 added by hand, and the
    // second releases it to the wallet's 10.
    counter->BeginCustomPlusEffect();
    counter->BeginCustomPlusEffect();
    RunFrames(3);
    counter->PlusAnimationAmount(1);
    counter->EndCustomPlusEffect();
    EXPECT_EQ(Shown(), "1");
    counter->EndCustomPlusEffect();
    EXPECT_EQ(Shown(), "10");

    // One end too many logs an error and must not upset the count, or the next gain would not be
    // followed.
    counter->EndCustomPlusEffect();
    EXPECT_EQ(log.TakeErrors("countPlusEffectPlaying"), 1);
    MoneyDI::Coin().Plus(1);
    RunFrames(2);
    EXPECT_EQ(Shown(), "11");
}

TEST_F(MoneyDisplayerTest, ACounterBehindAPopupsOwnLandsWithItsFlight)
{
    Ref<Object> popup;
    Ref<MoneyDisplayer> front;
    BuildObject("popup", nullptr, [&](Object& root) {
        popup = root;
        front = kit::CoinCounter(kit::Hud(root));
    });
    RunFrames();
    counter->useAbbreviated = false;
    // Makes this counter wait for a flight shown by another one, here the popup's.
    counter->holdWhileAnotherFlies = true;

    MoneyDI::Coin().Plus(500);
    front->ShowPlusEffect(*source);
    // Two frames are enough for an ordinary change to show, so a 0 after three proves the hold.
    RunFrames(3);
    EXPECT_EQ(Shown(), "0") << "not ahead of the popup's counter";
    RunSeconds(1.5f);
    EXPECT_EQ(front->textAmount->text(), "500");
    EXPECT_EQ(Shown(), "500") << "but with it once it has landed";

    MoneyDI::Coin().Minus(50);
    RunFrames(2);
    EXPECT_EQ(Shown(), "450") << "a purchase shows a frame later, as ever";

    MoneyDI::Coin().Plus(100);
    front->ShowPlusEffect(*source);
    RunFrames(3);
    // Hiding the popup in mid-flight has to release the hold, or this counter would stay at 450.
    popup->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Shown(), "550") << "a flight closed with its popup holds it no longer";
}

TEST_F(MoneyDisplayerTest, EachItemBurstCarriesItsOwnIcon)
{
    items->Play("food_3", *source, counter->object(), 1);
    // An unknown id logs one error, yet the burst still appears, without a sprite.
    items->Play("no_such_item", *source, counter->object(), 1);
    EXPECT_EQ(log.TakeErrors(), 1);
    ASSERT_EQ(items->object().childCount(), 2);
    EXPECT_EQ(items->object().child(0).Require<Image>().sprite, kit::LoadSprite("food_3"));
    EXPECT_EQ(items->object().child(1).Require<Image>().sprite, nullptr);
}

}
}

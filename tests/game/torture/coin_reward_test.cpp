/*
 * Follows the coins that fly from a hit to the counter. The wallet is paid at once, while the
 * displayed amount lags behind until the pooled coins have landed, so the tests compare three
 * things frame by frame: the wallet, the counter and the number of pooled coins in use.
 */
#include "data/money/money_displayer.h"
#include "framework/pool/pool_manager.h"
#include "framework/streams/global_stream.h"
#include "torture_test.h"

namespace bonko {
namespace {

using Thudley::CoinFxMovement;

class CoinRewardTest : public TortureTest {
protected:
    static Pool<CoinFxMovement> Coins3D()
    {
        return PoolManager::GetOrCreatePool(Mode().coinFxTemplate, Mode().coinFxTemplate);
    }
    static std::int64_t Shown() { return Mode().coinDisplayer->currentAnimateAmount().ToLong(); }
    // Announces a hit on the stream without any weapon, so a test can choose the reward.
    static void Hit(int coinReward) { GlobalStream::Thudley::OnWeaponHit().Emit({1, coinReward, {0, 1, 0}}); }
};

TEST_F(CoinRewardTest, AHitThatPaysNothingFliesNothingAndLeavesTheCounterFree)
{
    const std::int64_t before = Coins();
    Hit(0);
    game.Step();
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Coins3D().CountUsing(), 0);
    // Coins that come by other means show at once, as no coins are on their way.
    MoneyDI::Coin().Plus(5);
    game.Step(2);
    EXPECT_EQ(Shown(), before + 5);
}

TEST_F(CoinRewardTest, TheCounterReachesTheWalletOnlyWithTheLastCoinOfTwoHits)
{
    const std::int64_t before = Coins();
    Hit(10);
    game.Step(5);
    Hit(7);
    ASSERT_EQ(Coins(), before + 17);
    for (int frame = 0; frame < 600 && Coins3D().CountUsing() > 0; ++frame) {
        // After hits of 10 and 7 the wallet is 17 up at once, and the counter must stay below that
        // while even one coin flies.
        ASSERT_LT(Shown(), Coins()) << "with " << Coins3D().CountUsing() << " coins in flight";
        game.Step();
    }
    EXPECT_EQ(Coins3D().CountUsing(), 0);
    game.Step();
    EXPECT_EQ(Shown(), Coins());
}

TEST_F(CoinRewardTest, AThrownBallLaunchesTenPooledCoinsAndSteadyPlayMakesNoMore)
{
    for (int hit = 1; hit <= 4; ++hit) {
        const std::int64_t before = Coins();
        game.Play("tap 0.5,0.45");
        int most = 0;
        ASSERT_TRUE(game.WaitFor(
            [&] {
                // The peak is sampled inside the condition, as that is what runs while the game is
                // being waited for.
                most = std::max(most, Coins3D().CountUsing());
                // No coins are in use before the ball lands either, so the wallet must have risen
                // before an empty pool counts as the end.
                return Coins() > before && Coins3D().CountUsing() == 0;
            },
            5))
            << "hit " << hit;
        EXPECT_EQ(Coins(), before + 10);
        EXPECT_EQ(most, 10) << "hit " << hit;
        // The total stays at 10 after all four hits; without reuse it would reach 40.
        EXPECT_EQ(Coins3D().CountAll(), 10) << "hit " << hit;
    }
}

}
}

/*
 * Buys and chooses weapons through the bar and checks ownership, coins, lock signs and the
 * analytics journal. Inventory amounts are written straight into the save; where ownership is set
 * up that way, the scene is loaded again before the bar is looked at.
 */
#include "data/items/inventory_di.h"
#include "data/items/weapon_di.h"
#include "sdk/analytics_journal.h"
#include "torture_test.h"

namespace bonko {
namespace {

using WeaponBarTest = TortureTest;

TEST_F(WeaponBarTest, AWeaponCostingAllTheCoinsHeldCanBeBoughtAndOneCoinLessCannot)
{
    // The weapon costs 300: with 299 the tap changes nothing, with 300 it leaves an empty wallet.
    for (const auto& [coins, bought] : {std::pair{299, false}, {300, true}}) {
        game.Play(fmt::format("set inventory/singleton/coin/amount long {}\n wait 0.1", coins));
        Tap("weapon_2/button");
        game.Wait(0.3);
        EXPECT_EQ(Thudley::WeaponDI::IsUnlocked("weapon_2"), bought) << coins;
        EXPECT_EQ(Coins(), bought ? 0 : coins);
        // An empty word turns the line into "expect visible", so the lock must still show after a
        // refused purchase.
        game.Play(fmt::format("expect {} visible weapon_2/button/content/lockUI", bought ? "not" : ""));
    }
}

TEST_F(WeaponBarTest, TheFreeWeaponIsReadyEvenWhenTheInventoryHoldsNoneOfIt)
{
    game.Play("set inventory/singleton/weapon_1/amount long 0");
    Revisit();
    UntilPlaying();
    ASSERT_FALSE(InventoryDI::HasInInventory("weapon_1"));
    game.Play("expect not visible weapon_1/button/content/lockUI\n expect visible weapon_1/button/content/selectedUI");
    game.Play("tap 0.5,0.45\n wait 0.1");
    EXPECT_FALSE(Scenes::FindComponents<Thudley::WeaponSystem::Weapon>().empty());
}

TEST_F(WeaponBarTest, ChoosingTheWeaponInHandAgainIsNotReportedAsAChoice)
{
    Own({"weapon_2"});
    Revisit();
    UntilPlaying();
    // This weapon is already in hand at the start. It has to be tapped first, as the journal keeps
    // the event once another weapon is chosen.
    Tap("weapon_1/button");
    EXPECT_FALSE(AnalyticsJournal::HasEvent("select_weapon"));
    Tap("weapon_2/button");
    EXPECT_TRUE(AnalyticsJournal::HasEvent("select_weapon"));
}

}
}

/*
 * Tests weapons held by touch and those that fire by themselves. Weapons come from pools, and a
 * search of the scene finds the ones that are out, so counting them shows what a touch or the
 * automatic spawner has brought into play. Timing and falling are followed frame by frame, which
 * lets a test compare the last frame before a limit with the first one after it.
 */
#include "data/items/weapon_table.h"
#include "engine/core/time.h"
#include "game/torture/weapons/auto_controllers.h"
#include "game/torture/weapons/gun_weapon.h"
#include "game/torture/weapons/ray_gun_weapon.h"
#include "support/near.h"
#include "torture_test.h"

namespace bonko {
namespace {

using namespace Thudley::WeaponSystem;

class WeaponsTest : public TortureTest {
protected:
    /// Those out of their pools.
    static std::vector<Ref<Weapon>> WeaponsOut() { return Scenes::FindComponents<Weapon>(); }

    // Controllers that are out but not in control are dropped, since being in the scene does not
    // mean that a weapon is firing.
    static std::vector<Ref<WeaponAutoController>> AutoFiring()
    {
        std::vector<Ref<WeaponAutoController>> firing = Scenes::FindComponents<WeaponAutoController>();
        std::erase_if(firing, [](const auto& controller) { return !controller->IsControlling(); });
        return firing;
    }

    /// Owns these as well, in a fresh visit.
    void VisitOwning(std::initializer_list<std::string_view> weapons)
    {
        Own(weapons);
        Revisit();
        UntilPlaying();
    }
};

TEST_F(WeaponsTest, ATouchThatBeginsOnTheInterfaceBringsOutNoWeapon)
{
    // Both touches are dragged to the same place, so only where they began can account for 0
    // weapons or 1.
    for (const auto& [where, weapons] : {std::pair{"\"List Weapon/list\"", 0u}, {"0.5,0.45", 1u}}) {
        game.Play(fmt::format("press {}\n move 0.5,0.5 0.3", where));
        EXPECT_EQ(WeaponsOut().size(), weapons) << where;
        game.Play("release\n wait 3");
    }
}

TEST_F(WeaponsTest, TheZapBlasterAloneFiresAsAPairFromTheSecondSlotsOfEachSideUntilTheFrameAfterItStops)
{
    VisitOwning({"weapon_5"});
    WeaponAutoSpawner& spawner = *Mode().weaponAutoSpawner;
    spawner.StartAuto();
    std::vector<Vec3> positions;
    for (const Ref<WeaponAutoController>& controller : AutoFiring())
        positions.push_back(controller->object().position());
    // Indices start at 0, so these are the second and the fifth slot. The order in which the
    // controllers are found does not matter.
    EXPECT_THAT(positions, testing::UnorderedElementsAre(IsNear(spawner.listWeaponSlot.at(1)->position()),
                                                         IsNear(spawner.listWeaponSlot.at(4)->position())));

    game.Step(10);
    spawner.StopAuto();
    // Stopping takes effect with the next frame, so it still counts as running right after the
    // call.
    EXPECT_TRUE(spawner.IsAutoRunning());
    game.Step();
    EXPECT_FALSE(spawner.IsAutoRunning());
}

TEST_F(WeaponsTest, AutomaticFireStopsInTheFirstFramePastItsThirtySeconds)
{
    VisitOwning({"weapon_4"});
    // Bursting would stop it sooner.
    Character().maxHp = Character().currentHp = 1e6f;
    Mode().weaponAutoSpawner->StartAuto();
    const Ref<WeaponAutoController> gun = AutoFiring().at(0);
    float lastFiring = 0;
    // The limit of 40 ends the loop if the gun never stops, and the check against 30 then fails.
    while (gun->IsControlling() && lastFiring < 40) {
        // Taken before the step, so when the loop ends it holds the age at the last frame in which
        // the gun still fired.
        lastFiring = Time::time() - gun->TimeStartControl();
        game.Step();
    }
    const float stopped = Time::time() - gun->TimeStartControl();
    EXPECT_LE(lastFiring, 30);
    EXPECT_GT(stopped, 30);
    game.Step();
    EXPECT_FALSE(Mode().weaponAutoSpawner->IsAutoRunning());
}

TEST_F(WeaponsTest, NoAutomaticPairCanEmptyHisBarInItsTime)
{
    for (const auto& row : WeaponTable::Rows()) {
        if (!row->hasAuto)
            continue;
        Weapon& weapon = Weapon::TakeOut(WeaponTable::GetTemplate(row->id));
        const float seconds = weapon.object().Require<WeaponAutoController>().autoTime;
        const auto* gun = dynamic_cast<GunWeapon*>(&weapon);
        // The cast to a reference throws for an automatic weapon that is neither kind, so a new
        // kind fails here instead of being passed over.
        const float betweenHits = gun ? gun->fireRate : dynamic_cast<RayGunWeapon&>(weapon).fireRate;
        // Every shot on target, the first one at once.
        const float mostDamage = 2 * (std::floor(seconds / betweenHits) + 1) * weapon.damage;
        EXPECT_LT(mostDamage, Character().MaxHp()) << row->id;
        EXPECT_GE(seconds, 30) << row->id;
        weapon.DestroySelf();
    }
}

TEST_F(WeaponsTest, ADroppedGunGoesBackToItsPoolOnlyOnceItHasFallenBelowFive)
{
    VisitOwning({"weapon_4"});
    Tap("weapon_4/button");
    game.Play("press 0.5,0.5\n wait 0.3");
    ASSERT_EQ(WeaponsOut().size(), 1u);
    // Kept from here on because a search would no longer find the gun once it is back in its pool.
    const Ref<Weapon> gun = WeaponsOut().at(0);
    game.Release();
    float height = gun->object().position().y;
    float before = height;
    for (int frame = 0; frame < 600 && gun->object().activeSelf(); ++frame) {
        // Holds the height one frame earlier, so the two values lie on either side of the limit
        // when the gun goes, for example -4.9 and -5.1.
        before = height;
        game.Step();
        height = gun->object().position().y;
    }
    EXPECT_FALSE(gun->object().activeSelf());
    EXPECT_GE(before, -5);
    EXPECT_LT(height, -5);
}

}
}

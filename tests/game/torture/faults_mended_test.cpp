/*
 * Covers moments when something ends earlier than usual: the mode is left during an animation, a
 * weapon is returned while attached to something else, or a touch is over before its first frame.
 * Each test puts the game into that moment directly and then checks that input, pool or weapon is
 * back in its normal state.
 */
#include "data/items/weapon_table.h"
#include "data/records/mode_records.h"
#include "game/popups/popup_overlay_all.h"
#include "game/torture/weapons/player_controllers.h"
#include "game/torture/weapons/throw_weapon.h"
#include "support/near.h"
#include "torture_test.h"

namespace bonko {
namespace {

using namespace Thudley::WeaponSystem;

using FaultsMendedTest = TortureTest;

TEST_F(FaultsMendedTest, LeavingWhileHeRisesOrBurstsHandsTheInputBack)
{
    // Each pair is a state and how many frames to stay in it before leaving, so {"pre_win", 20}
    // leaves 20 frames after that state was seen.
    const std::pair<std::string_view, int> kMoments[] = {
        {"pre_playing", 0}, {"pre_win", 0}, {"pre_win", 20}, {"pre_win", 45}, {"win", 0}};
    for (const auto& [state, frames] : kMoments) {
        SCOPED_TRACE(fmt::format("{} frames into {}", frames, state));
        // A flag left by the previous pass would open the next visit at the revive offer instead
        // of with his rising.
        Thudley::TortureModeDI::SetIsDie(false);
        Revisit();
        if (state != "pre_playing") {
            UntilPlaying();
            Character().currentHp = 0;
        }
        ASSERT_TRUE(game.WaitFor([&] { return State() == state; }, 5)) << State();
        game.Step(frames);
        game.Play("load \"Talking Mode\"\n until scene \"Talking Mode\"\n wait 1");
        EXPECT_EQ(PopupOverlayAll::showQueueCount(), 0);
    }
}

TEST_F(FaultsMendedTest, AThrownToyThatStuckToHimComesBackFreeAndItsOwnSize)
{
    const Prefab<Weapon> plunger = WeaponTable::GetTemplate("weapon_2");
    Weapon& first = Weapon::TakeOut(plunger);
    const Vec3 ownScale = first.object().localScale();
    // Stuck to a limb of another size, which is what it keeps when it goes back to its pool.
    Object& limb = Object::Create("limb");
    limb.SetLocalScale(Vec3(3));
    first.object().SetParent(limb);
    // Makes sure that the limb really changed the local scale; otherwise the last check would pass
    // with nothing restored.
    ASSERT_THAT(first.object().localScale(), testing::Not(IsNear(ownScale)));
    first.DestroySelf();

    Weapon& again = Weapon::TakeOut(plunger);
    // The pool has to hand out the same object, or the checks below would look at one that was
    // never attached.
    ASSERT_EQ(&again, &first);
    EXPECT_EQ(again.object().parent(), nullptr);
    EXPECT_THAT(again.object().localScale(), IsNear(ownScale));
}

TEST_F(FaultsMendedTest, ATapShorterThanAFrameThrowsTheBall)
{
    // The spawner saw the finger come down in a frame in which it also lifted.
    ASSERT_FALSE(game.pressing());
    // Called directly with no finger down, so the controller it brings out finds the touch already
    // over.
    Mode().weaponPlayerSpawner->OnTouchDown();
    const std::vector<Ref<ThrowWeaponPlayerController>> held = Scenes::FindComponents<ThrowWeaponPlayerController>();
    ASSERT_EQ(held.size(), 1u);
    game.Step(2);
    EXPECT_FALSE(held[0]->IsControlling());
    EXPECT_TRUE(held[0]->object().Require<ThrowWeapon>().WasThrown());
}

}
}

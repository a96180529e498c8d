/*
 * Walks the shipped content tables row by row and checks that their references to each other hold:
 * icons, item rows, prices, templates and mission motors. Nothing is set up per row, so a new
 * food, weapon or mission is covered as soon as it is in its table.
 */
#include "content/torture/torture_scene.h"
#include "data/data_test.h"
#include "data/items/bonko_tables.h"
#include "data/items/game_item_table.h"
#include "data/items/weapon_table.h"
#include "data/missions/daily_mission_motor.h"
#include "data/missions/daily_mission_table.h"

namespace bonko {
namespace {

using TablesTest = DataTest;

TEST_F(TablesTest, IdsIconsMotorsAndPricesAgree)
{
    RegisterTortureContent();
    for (const auto& item : GameItemTable::Rows())
        EXPECT_TRUE(item->Icon()) << item->id;
    // Foods and weapons each show a picture of their own in the shops.
    std::set<std::shared_ptr<Sprite>> ownIcons;
    // False when the sprite is already in the set. Foods and weapons share one set, so a weapon
    // can't borrow the picture of a food either.
    const auto hasOwnIcon = [&](const std::string& id) { return ownIcons.insert(GameItemTable::GetIcon(id)).second; };

    for (const auto& food : BonkoFoodTable::Rows()) {
        EXPECT_TRUE(GameItemTable::IsSingleton(food->id) && food->price > 0 && food->point > 0) << food->id;
        EXPECT_TRUE(hasOwnIcon(food->id) && !food->name.empty()) << food->id;
    }

    std::vector<std::string> automatic;
    for (const auto& weapon : WeaponTable::Rows()) {
        // Stops the test here, because the price is dereferenced just below.
        ASSERT_TRUE(GameItemTable::IsSingleton(weapon->id) && weapon->PriceData()) << weapon->id;
        EXPECT_TRUE(weapon->Template()) << weapon->id;
        const PriceData& price = *weapon->PriceData();
        const auto* inItems = dynamic_cast<const PriceData_GameItem*>(&price);
        // Compares two conditions, so it fails both when a later weapon is free and when the first
        // one isn't.
        EXPECT_EQ(price.priceType == PriceType::Free, weapon == WeaponTable::Rows().front()) << weapon->id;
        const auto* byAds = dynamic_cast<const PriceData_Ads*>(&price);
        // A price is in coins, exactly one ad, or free; any other item or kind fails.
        EXPECT_TRUE(inItems ? inItems->gameItemId == "coin"
                    : byAds ? byAds->amount == 1
                            : price.priceType == PriceType::Free)
            << weapon->id;
        EXPECT_TRUE(hasOwnIcon(weapon->id) && !weapon->name.empty()) << weapon->id;
        if (weapon->hasAuto)
            automatic.push_back(weapon->id);
    }
    EXPECT_THAT(automatic, testing::ElementsAre("weapon_4", "weapon_5", "weapon_6"));

    // A pass of its own, so that the loop below can dereference every motor.
    for (const auto& mission : DailyMissionTable::Rows())
        ASSERT_TRUE(mission->Motor()) << mission->id;
    std::set<std::string> motorKinds;
    for (const auto& mission : DailyMissionTable::Rows()) {
        // A motor carries a single mission id, so one used by two missions would fail for at least
        // one of them.
        EXPECT_EQ(mission->Motor()->missionId, mission->id) << "a motor is shared";
        if (const auto* statMotor = dynamic_cast<const ReachMaxBonkoStat*>(mission->Motor().get()))
            BonkoStatTable::GetRowByIdWithLog(statMotor->statId);
        const DailyMissionMotor& motor = *mission->Motor();
        // typeid on a reference to a polymorphic object gives its runtime class, so this counts
        // the different motor classes in use.
        motorKinds.insert(typeid(motor).name());
    }
    EXPECT_EQ(motorKinds.size(), 3u);
    EXPECT_GE(DailyMissionTable::Rows().size(), 20u);
}

}
}

/*
 * Runs the item, money, weapon and price code against a real save tree, mostly through static
 * calls. State therefore lives in the save and in the classes' own memory rather than in the
 * tests. A test changes an amount, then checks the return value, the logged errors and the list
 * that Listen fills as events fire. Where it matters that a value was stored, Restart comes
 * between the change and the check.
 */
#include "data/data_test.h"
#include "data/items/game_item_table.h"
#include "data/items/inventory_di.h"
#include "data/items/weapon_di.h"
#include "data/money/money_di.h"
#include "data/money/money_text.h"
#include "data/records/price_data.h"
#include "data/records/ue_history.h"
#include "save/save_game.h"

namespace bonko {
namespace {

using InventoryTest = DataTest;
using testing::ElementsAre;

TEST_F(InventoryTest, ACounterIsSavedAndNeverGoesBelowZero)
{
    // The list keeps filling through the returned pointer, so it is read at the end. Of all the
    // calls below only two change the amount, adding 5 and taking 2, so it holds two entries.
    const auto changes = Listen(InventoryDI::OnGameItemChanged());
    EXPECT_FALSE(InventoryDI::Singleton::MinusAmount("food_1", 1));
    InventoryDI::Add("food_1", 5);
    // 5 - 6 would be -1. The change is refused with an error and the amount stays 5, as it does
    // after the direct set to -1.
    InventoryDI::Add("food_1", -6);
    InventoryDI::Singleton::SetAmount("food_1", -1);
    EXPECT_EQ(log.TakeErrors("Cannot set amount smaller zero"), 2);
    EXPECT_FALSE(InventoryDI::Singleton::MinusAmount("food_1", 6));
    EXPECT_FALSE(InventoryDI::Singleton::MinusAmount("food_1", -1));
    // Taking nothing succeeds but announces nothing, unlike taking more than there is or a
    // negative amount, which fail.
    EXPECT_TRUE(InventoryDI::Singleton::MinusAmount("food_1", 0));
    EXPECT_TRUE(InventoryDI::Singleton::MinusAmount("food_1", 2));
    EXPECT_THAT(*changes, ElementsAre("food_1", "food_1"));

    Restart();
    // 5 - 2 = 3, read straight from the save tree after the restart.
    EXPECT_EQ(SaveGame::Default()["inventory"]["singleton"]["food_1"]["amount"].GetLong(), 3);
    EXPECT_THROW(InventoryDI::HasInInventory("pony"), std::out_of_range);
    EXPECT_EQ(log.TakeErrors("Cannot find row with id: pony"), 1);
}

TEST_F(InventoryTest, EntriesAreSeparateAndAnyOfThemCountsAsOwned)
{
    GameItemTable::PatchTable_AddRow({.id = "stamp", .amountType = AmountType::BigInt, .isSingleton = false});
    // Too large for any 64-bit integer, so the JSON below has to carry the amount as a quoted
    // string and read it back without loss.
    const BigInteger huge = BigInteger::Pow(10, 40);
    InventoryDI::Add("stamp", 0);
    InventoryDI::Add("stamp", huge);
    EXPECT_TRUE(InventoryDI::HasInInventory("stamp"));
    EXPECT_EQ(InventoryDI::GetAmountBigInt("stamp"), huge);

    GameItemDataHandler& handler = GameItemTable::GetDataHandler("stamp");
    GameItemData read(AmountType::BigInt, "stamp");
    // The key of the entry's node, "1", comes back as the nftId in the exported JSON.
    handler.ExportNodeToData(InventoryDI::NonSingletonNode()["1"], read);
    SaveJson json;
    handler.ExportDataToJsonObj(read, json);
    EXPECT_EQ(json.ToString(), R"({"id":"stamp","amount":")" + huge.ToString() + R"(","nftId":"1"})");
    EXPECT_EQ(GameItemTable::CreateDataInstanceFromJson(json.ToString())->AmountBigInt(), huge);

    EXPECT_FALSE(InventoryDI::Singleton::MinusAmount("stamp", 1));
    EXPECT_EQ(log.TakeErrors("Minus only work with singleton item"), 1);
}

TEST_F(InventoryTest, AWholeAmountAddedToADecimalRowKeepsTheFraction)
{
    // Decimal takes digits and a number of decimal places: 1.5 here, and 1.5 + 2 = 3.5 below. The
    // row's type decides the sum, not the Long type of the added data.
    InventoryDI::Add("coin_decimal", Decimal(15, 1));
    GameItemData whole(AmountType::Long, "coin_decimal");
    whole.SetAmount(2);
    InventoryDI::Add(whole);
    EXPECT_EQ(InventoryDI::GetAmountDecimal("coin_decimal"), Decimal(35, 1));
}

/// A chest holds two bags, a bag ten coins.
class ChestHandler : public GameItemDataHandler {
    GameItemDataList ExecuteUnpack(const GameItemDataPtr& data) override
    {
        const auto item = [](const char* id, int amount) {
            const auto made = std::make_shared<GameItemData>(AmountType::Long, id);
            made->SetAmount(amount);
            return made;
        };
        if (data->id == "chest")
            return {item("bag", 1), item("bag", 1)};
        // Anything that is neither chest nor bag comes back as the same object, which marks the
        // end of unpacking.
        return {data->id == "bag" ? item("coin", 10) : data};
    }
};

TEST_F(InventoryTest, NestedItemsUnpackCompletelyOrAsFarAsTheyCan)
{
    // Registered with a prefix, while the row below names the class without it; the lookup has to
    // match the two.
    GameItemDataHandler::RegisterClass("GameItemSystem.ChestHandler", [] { return std::make_shared<ChestHandler>(); });
    GameItemTable::PatchTable_AddRow({.id = "chest", .isNested = true, .dataHandlerClass = "ChestHandler"});
    GameItemTable::PatchTable_AddRow({.id = "bag", .isNested = true});

    InventoryDI::AddUnpackComplete(std::make_shared<GameItemData>(AmountType::Long, "chest"));
    // One chest gives two bags of ten coins. The bag's own row names no handler, so the bags
    // inside must be unpacked by the handler of the chest.
    EXPECT_EQ(InventoryDI::GetAmount("coin"), 20);
    // The default handler unpacks a bag to itself.
    EXPECT_EQ(InventoryDI::AddUnpackComplete(std::make_shared<GameItemData>(AmountType::Long, "bag")).size(), 1u);
}

TEST_F(InventoryTest, OnlyASuccessfulChangeIsStoredCountedAndAnnounced)
{
    using enum MoneyTransactionResult;
    MoneyCoin& coin = MoneyDI::Coin();
    // The balance counts as 200 for as long as none is stored.
    coin.SetDefaultAmount(200);
    const auto heard = Listen(MoneyDI::onTransaction());

    // Adding nothing succeeds without an announcement. The three calls after it fail, the second
    // because 200 - 201 would be negative.
    EXPECT_EQ(coin.Plus(0).result, Success);
    EXPECT_EQ(coin.Plus(-201).result, NotEnough);
    EXPECT_EQ(coin.Minus(-1).result, Error);
    EXPECT_EQ(coin.Minus(201).result, NotEnough);
    EXPECT_TRUE(heard->empty());

    // The wallet keeps whole coins, 200 + 10 = 210, while the history further down records the
    // full 10.7.
    coin.Plus(Decimal(107, 1), "torture_mode", "");
    MoneyDI::MinusMoney("coin", 210);
    MoneyDI::PlusMoney("gem", 3);
    ASSERT_EQ(heard->size(), 3u);
    // The empty last argument leaves no entry; a call with no arguments of this kind leaves the
    // parameters unset.
    EXPECT_EQ(heard->at(0).parameters, (MoneyParameters{{"where", "torture_mode"}}));
    EXPECT_FALSE(heard->at(1).parameters);
    EXPECT_EQ(heard->at(2).moneyType, MoneyType::Gem);
    EXPECT_EQ(UEHistory::GetTotalAmount("plus_coin"), 10.7f);
    EXPECT_EQ(UEHistory::GetAmountOfDate(now, "minus_coin"), 210);

    Restart();
    // 210 - 210 left a stored 0, and a stored 0 must win over the default, or a player who spent
    // everything would get 200 again.
    MoneyDI::Coin().SetDefaultAmount(200);
    EXPECT_EQ(MoneyDI::Coin().Amount(), 0);
    EXPECT_EQ(MoneyExtension::ToStringWithIcon(MoneyType::Gem, Decimal(12345678, 3), true),
              "12,345.68<sprite=\"gem\" index=0>");
}

TEST_F(InventoryTest, OnlyFreeWeaponsAreGivenAndOnlyOnce)
{
    WeaponDI::UnlockWeaponDefault();
    WeaponDI::UnlockWeaponDefault();
    WeaponDI::Unlock("weapon_1");
    // Still one after three attempts, and the message that the item is already unlocked was logged
    // only once.
    EXPECT_EQ(InventoryDI::GetAmount("weapon_1"), 1);
    EXPECT_FALSE(WeaponDI::IsUnlocked("weapon_2"));
    EXPECT_EQ(log.Count("Bạn đã unlock item này rồi"), 1);
}

TEST_F(InventoryTest, AnUnknownPriceLeavesAGapInItsList)
{
    const auto prices = PriceDataParser::ParseListFromJson(
        R"([{"priceType": "ads"}, {"priceType": "Free"}, {"priceType": "game_item", "gameItemId": "gem", "amount": 5000000000}])");
    // An entry that can't be read stays in the list as null, so the others keep their positions
    // and callers must check each pointer.
    ASSERT_EQ(prices.size(), 3u);
    EXPECT_EQ(dynamic_cast<const PriceData_Ads&>(*prices[0]).amount, 1);
    EXPECT_FALSE(prices[1]);
    // Beyond the range of 32 bits, so the amount must be read as a 64-bit number.
    EXPECT_EQ(dynamic_cast<const PriceData_GameItem&>(*prices[2]).amount, 5'000'000'000);
    EXPECT_EQ(log.TakeErrors("price type này"), 2);
}

}
}

/*
 * Keeps a wallet's balance as the inventory amount of its item id. A change is stored first, then
 * counted in the history, then emitted, so a subscriber that reads the balance gets the new one. A
 * refused or zero amount does none of this and shows only in the returned data. The coin and gem
 * classes supply the id and the history keys.
 */
#include "data/money/money_normal.h"

#include "base/log.h"
#include "data/items/game_item_ids.h"
#include "data/items/inventory_di.h"
#include "data/records/ue_history.h"

namespace bonko::inline DataSystem::inline Money {

Decimal MoneyNormal::Amount() const
{
    return InventoryDI::Singleton::GetAmount(Id());
}

void MoneyNormal::SetAmount(const Decimal& amount)
{
    InventoryDI::Singleton::SetAmount(Id(), amount.ToLong());
}

void MoneyNormal::SetDefaultAmount(const Decimal& amount)
{
    // Asks whether an amount was ever stored, not whether it is 0, so a player who has spent
    // everything is not given the start balance again.
    if (InventoryDI::Singleton::IsAmountUndefined(Id()))
        InventoryDI::Add(Id(), amount.ToLong());
}

MoneyTransactionData MoneyNormal::Plus(const Decimal& amount, std::optional<MoneyParameters> parameters)
{
    MoneyTransactionData data{MoneyType(), MoneyTransactionType::Increase, MoneyTransactionResult::Success, amount,
                              std::move(parameters)};
    const Decimal balance = Amount() + amount;
    // With a balance of 30, an amount of -50 would leave -20 and is refused, while -10 stores 20
    // and is still emitted as an Increase.
    if (balance.ToLong() < 0) {
        data.result = MoneyTransactionResult::NotEnough;
    } else if (amount != 0) {
        SetAmount(balance);
        UEHistory_PlusMoney(amount);
        onTransactionInternal.Emit(data);
    }
    return data;
}

MoneyTransactionData MoneyNormal::Minus(const Decimal& amount, std::optional<MoneyParameters> parameters)
{
    MoneyTransactionData data{MoneyType(), MoneyTransactionType::Decrease, MoneyTransactionResult::Success, amount,
                              std::move(parameters)};
    if (amount == 0)
        return data;
    // Has to come before the balance check, which a negative amount would pass: -5 against a
    // balance of 0 is "enough", and subtracting it would add 5.
    if (amount < 0) {
        data.result = MoneyTransactionResult::Error;
    } else if (!IsEnoughAmount(amount)) {
        data.result = MoneyTransactionResult::NotEnough;
    } else {
        SetAmount(Amount() - amount);
        UEHistory_MinusMoney(amount);
        onTransactionInternal.Emit(data);
    }
    return data;
}

void MoneyNormal::NotifyTransactionData(const MoneyTransactionData&, bool) const
{
    Log::Error("Chức năng Notify không hoạt động vì không có ToastSystem -> hãy import");
}

std::string_view MoneyCoin::Id() const
{
    return GameItemIdDefine::coin;
}

void MoneyCoin::UEHistory_PlusMoney(const Decimal& amount)
{
    UEHistory::PlusAmountToday(UEHLibrary::plus_coin, amount);
}

void MoneyCoin::UEHistory_MinusMoney(const Decimal& amount)
{
    // Spending adds up as a positive total under its own key and does not lower the total of what
    // was gained.
    UEHistory::PlusAmountToday(UEHLibrary::minus_coin, amount);
}

std::string_view MoneyGem::Id() const
{
    return GameItemIdDefine::gem;
}

void MoneyGem::UEHistory_PlusMoney(const Decimal& amount)
{
    UEHistory::PlusAmountToday(UEHLibrary::plus_gem, amount);
}

void MoneyGem::UEHistory_MinusMoney(const Decimal& amount)
{
    UEHistory::PlusAmountToday(UEHLibrary::minus_gem, amount);
}

}

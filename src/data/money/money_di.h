#pragma once

#include "data/money/money_normal.h"

/// The player's two wallets: `MoneyDI::Coin().Plus(50, "popup_win", "reward")`.
namespace bonko::inline DataSystem::inline Money::MoneyDI {

MoneyCoin& Coin();
MoneyGem& Gem();
/// Both wallets emit on this one.
Subject<MoneyTransactionData>& onTransaction();

bool IsMoneyId(std::string_view id);
/// Throws for an id that is not money.
MoneyNormal& WalletOf(std::string_view gameItemID);

/// `Plus` or `Minus` of the wallet of that item id, with the arguments of either form.
template <class... Details>
MoneyTransactionData PlusMoney(std::string_view gameItemID, const Decimal& amount, const Details&... details)
{
    return WalletOf(gameItemID).Plus(amount, details...);
}
template <class... Details>
MoneyTransactionData MinusMoney(std::string_view gameItemID, const Decimal& amount, const Details&... details)
{
    return WalletOf(gameItemID).Minus(amount, details...);
}

/// 0, with an error, for a type that has no wallet.
Decimal GetAmount(MoneyType moneyType);
void NotifyMoneyTransactionData(const MoneyTransactionData& transactionInfo, bool notifyWhenSuccess);

}

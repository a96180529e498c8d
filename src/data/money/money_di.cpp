/*
 * Holds the coin and gem wallets in one global object and finds them by type or by item id. Both
 * are built on the same transaction stream, so a single subscription hears the changes of either.
 */
#include "data/money/money_di.h"

#include "base/global.h"
#include "base/log.h"
#include "data/money/money_text.h"

namespace bonko::inline DataSystem::inline Money::MoneyDI {
namespace {

struct Wallets {
    MoneyCoin coin{onTransaction()};
    MoneyGem gem{onTransaction()};
};

// Gives null for a type without a wallet, such as MoneyType::Null, so callers must check unless
// they have already ruled that out.
MoneyNormal* FindWallet(MoneyType moneyType)
{
    if (moneyType == MoneyType::Coin)
        return &Coin();
    return moneyType == MoneyType::Gem ? &Gem() : nullptr;
}

}

MoneyCoin& Coin()
{
    return Global<Wallets>().coin;
}

MoneyGem& Gem()
{
    return Global<Wallets>().gem;
}

Subject<MoneyTransactionData>& onTransaction()
{
    return MoneyStream::onTransaction();
}

bool IsMoneyId(std::string_view id)
{
    return id == Coin().Id() || id == Gem().Id();
}

MoneyNormal& WalletOf(std::string_view gameItemID)
{
    // This check has to come first: for another id FromString gives Null, and the line below would
    // dereference a null wallet.
    if (!IsMoneyId(gameItemID))
        throw std::invalid_argument(fmt::format("Not support this money: {}", gameItemID));
    return *FindWallet(MoneyExtension::FromString(gameItemID));
}

Decimal GetAmount(MoneyType moneyType)
{
    if (const MoneyNormal* wallet = FindWallet(moneyType))
        return wallet->Amount();
    Log::Error("Not code for money type: {}", MoneyExtension::Name(moneyType));
    return 0;
}

void NotifyMoneyTransactionData(const MoneyTransactionData& transactionInfo, bool notifyWhenSuccess)
{
    if (const MoneyNormal* wallet = FindWallet(transactionInfo.moneyType))
        wallet->NotifyTransactionData(transactionInfo, notifyWhenSuccess);
    else
        Log::Error("Chưa code loại MoneyType này: {}", MoneyExtension::Name(transactionInfo.moneyType));
}

}

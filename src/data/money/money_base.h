#pragma once

#include <string_view>

#include "framework/streams/money_stream.h"

namespace bonko::inline DataSystem::inline Money {

/// A sum in one currency.
struct MoneyObject {
    MoneyType moneyType = MoneyType::Coin;
    Decimal amount;
};

/// A wallet. Amounts are decimals here and whole numbers in the save.
class MoneyBase {
public:
    MoneyBase() = default;
    explicit MoneyBase(Subject<MoneyTransactionData> onTransaction) : onTransactionInternal(std::move(onTransaction)) {}
    virtual ~MoneyBase() = default;

    /// Every change that succeeds, once the new balance is stored.
    const Observable<MoneyTransactionData>& onTransaction() const { return onTransactionInternal; }

    /// Its item id.
    virtual std::string_view Id() const = 0;
    virtual Decimal Amount() const = 0;
    bool IsEnoughAmount(const Decimal& amount) const { return Amount() >= amount; }
    /// Stores a start balance, unless one was ever stored.
    virtual void SetDefaultAmount(const Decimal& amount) = 0;

    virtual MoneyTransactionData Plus(const Decimal& amount, std::optional<MoneyParameters> parameters) = 0;
    /// An empty `where` or `reason` is left out.
    MoneyTransactionData Plus(const Decimal& amount, std::string_view where = "", std::string_view reason = "");
    virtual MoneyTransactionData Minus(const Decimal& amount, std::optional<MoneyParameters> parameters) = 0;
    MoneyTransactionData Minus(const Decimal& amount, std::string_view where = "", std::string_view reason = "");

protected:
    virtual void SetAmount(const Decimal& amount) = 0;

    Subject<MoneyTransactionData> onTransactionInternal;
};

}

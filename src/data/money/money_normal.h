#pragma once

#include "data/money/money_base.h"

namespace bonko::inline DataSystem::inline Money {

/// A wallet over one counter of the inventory, whose changes are counted in the user event history.
class MoneyNormal : public MoneyBase {
public:
    using MoneyBase::Minus;
    using MoneyBase::MoneyBase;
    using MoneyBase::Plus;

    virtual Money::MoneyType MoneyType() const = 0;

    Decimal Amount() const override;
    void SetDefaultAmount(const Decimal& amount) override;
    /// A negative amount lowers the balance, or gives `NotEnough`.
    MoneyTransactionData Plus(const Decimal& amount, std::optional<MoneyParameters> parameters) override;
    /// A negative amount gives `Error`.
    MoneyTransactionData Minus(const Decimal& amount, std::optional<MoneyParameters> parameters) override;

    /// Only logs that notifications are not available.
    void NotifyTransactionData(const MoneyTransactionData& transactionInfo, bool notifyWhenSuccess) const;

protected:
    void SetAmount(const Decimal& amount) override;
    virtual void UEHistory_PlusMoney(const Decimal& amount) = 0;
    virtual void UEHistory_MinusMoney(const Decimal& amount) = 0;
};

class MoneyCoin final : public MoneyNormal {
public:
    using MoneyNormal::MoneyNormal;

    std::string_view Id() const override;
    Money::MoneyType MoneyType() const override { return Money::MoneyType::Coin; }

private:
    void UEHistory_PlusMoney(const Decimal& amount) override;
    void UEHistory_MinusMoney(const Decimal& amount) override;
};

class MoneyGem final : public MoneyNormal {
public:
    using MoneyNormal::MoneyNormal;

    std::string_view Id() const override;
    Money::MoneyType MoneyType() const override { return Money::MoneyType::Gem; }

private:
    void UEHistory_PlusMoney(const Decimal& amount) override;
    void UEHistory_MinusMoney(const Decimal& amount) override;
};

}

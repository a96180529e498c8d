#pragma once

#include "data/items/amount.h"

namespace bonko::inline GameItemSystem {

/// One item instance in memory: which item, which entry, and how much of it.
class GameItemData {
public:
    explicit GameItemData(GameItemSystem::AmountType amountType, std::string id = {})
        : id(std::move(id)), amountType(amountType)
    {}
    virtual ~GameItemData() = default;

    std::string id;
    /// The key of the separate entry that this was read from, if any.
    std::string nftId;

    const BoxedAmount& AmountObj() const { return amountObj; }
    GameItemSystem::AmountType AmountType() const { return amountType; }
    /// In its own kind; zero until it is set.
    AnyAmount Amount() const { return amountObj.value_or(0).As(amountType); }
    std::int64_t AmountLong() const;
    Decimal AmountDecimal() const;
    BigInteger AmountBigInt() const;

    /// Whatever the operand's kind, the amount stays in its own.
    void SetAmount(const AnyAmount& amount) { amountObj = amount.As(amountType); }
    virtual void PlusAmount(const AnyAmount& amount);
    virtual void MinusAmount(const AnyAmount& amount);
    virtual void MultiAmount(const AnyAmount& multiplier, RoundType roundType);
    virtual void DivideAmount(const AnyAmount& divisor, RoundType roundType);

private:
    /// Replaces the amount with what `operation` makes of the calculator of its kind.
    template <class Operation>
    void Calculate(Operation operation);

    BoxedAmount amountObj;
    GameItemSystem::AmountType amountType;
};

}

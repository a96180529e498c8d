/*
 * Gives an item's amount as a chosen number type and changes it in place. Each change goes through
 * Calculate, which picks the calculator for the item's own kind, so the amount keeps its kind.
 */
#include "data/items/game_item_data.h"

#include "data/items/amount_calculator.h"

namespace bonko::inline GameItemSystem {

std::int64_t GameItemData::AmountLong() const
{
    return AmountCalculator_Long::Unboxing(amountObj, amountType);
}

Decimal GameItemData::AmountDecimal() const
{
    return AmountCalculator_Decimal::Unboxing(amountObj, amountType);
}

BigInteger GameItemData::AmountBigInt() const
{
    return AmountCalculator_BigInt::Unboxing(amountObj, amountType);
}

template <class Operation>
void GameItemData::Calculate(Operation operation)
{
    // The operation reads the old amountObj, which is replaced only once the result is complete;
    // if the operation throws, the old amount stays. An undefined kind throws in WithKind.
    amountObj = WithKind(amountType, [&]<class T>(T) { return AnyAmount(operation(AmountCalculator<T>())); });
}

void GameItemData::PlusAmount(const AnyAmount& amount)
{
    // The calculator object only carries the type; its functions are static.
    Calculate([&](auto calculator) { return calculator.PlusObj(amountObj, amount); });
}

void GameItemData::MinusAmount(const AnyAmount& amount)
{
    Calculate([&](auto calculator) { return calculator.MinusObj(amountObj, amount); });
}

void GameItemData::MultiAmount(const AnyAmount& multiplier, RoundType roundType)
{
    Calculate([&](auto calculator) { return calculator.MultiObj(amountObj, multiplier, roundType); });
}

void GameItemData::DivideAmount(const AnyAmount& divisor, RoundType roundType)
{
    Calculate([&](auto calculator) { return calculator.DivideObj(amountObj, divisor, roundType); });
}

}

/*
 * Moves amounts between memory, the save tree and JSON. Reading takes the wanted kind from the
 * caller, while writing follows the kind that the amount already has.
 */
#include "data/items/amount_storage.h"

namespace bonko::inline GameItemSystem::AmountStorage {

AnyAmount Read(const SGNode& amountNode, AmountType type)
{
    if (amountNode && type == AmountType::Decimal)
        return amountNode.DecimalValue();
    if (amountNode && type == AmountType::BigInt)
        return amountNode.BigIntValue();
    // Handles longs and, for every kind, null nodes: those give a zero that is converted to the
    // wanted kind.
    return AnyAmount(amountNode ? amountNode.LongValue() : 0).As(type);
}

void Write(const SGNode& amountNode, const AnyAmount& amount)
{
    if (amount.Is<Decimal>())
        amountNode.SetDecimal(amount.Exactly<Decimal>());
    else if (amount.Is<BigInteger>())
        amountNode.SetBigInt(amount.Exactly<BigInteger>());
    else
        amountNode.SetLong(amount.Exactly<std::int64_t>());
}

AnyAmount FromJson(const SaveJson& json, AmountType type)
{
    // Text comes first because it keeps digits that a double would round.
    if (type == AmountType::Decimal)
        return Decimal::TryParse(json.AsText()).value_or(Decimal::FromDouble(json.AsDouble()));
    if (type == AmountType::BigInt)
        return BigInteger::Parse(json.AsText());
    return AnyAmount(json.AsLong()).As(type);
}

SaveJson ToJson(const AnyAmount& amount)
{
    // Written as text, since a double holds whole numbers exactly only up to 2^53.
    if (amount.Is<BigInteger>())
        return SaveJson(amount.Exactly<BigInteger>().ToString());
    return SaveJson(amount.As<Decimal>().ToDouble());
}

}

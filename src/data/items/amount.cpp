/*
 * Converts, compares and negates amounts of the three number kinds, and words the errors for kinds
 * and roundings that are not supported. Whole-number conversions meet in BigInteger, and
 * comparison uses exact fractions, so no step goes through floating point.
 */
#include "data/items/amount.h"

#include "framework/util/big_integer_extension.h"

namespace bonko::inline GameItemSystem {
namespace {

BigIntegerExtension::Fraction ToFraction(const AnyAmount& amount)
{
    if (amount.Is<Decimal>())
        return BigIntegerExtension::GetFraction(amount.Exactly<Decimal>());
    return {amount.As<BigInteger>(), 1};
}

// Numbers outside the list are printed as digits, so a bad enum value still gives a readable
// message.
std::string NameOrNumber(std::initializer_list<const char*> names, int value)
{
    return value >= 0 && value < std::ssize(names) ? names.begin()[value] : std::to_string(value);
}

}

template <>
BigInteger AnyAmount::As() const
{
    if (Is<Decimal>())
        return Exactly<Decimal>().ToBigInteger();
    return Is<BigInteger>() ? Exactly<BigInteger>() : BigInteger(Exactly<std::int64_t>());
}

template <>
std::int64_t AnyAmount::As() const
{
    // The detour through BigInteger leaves the range check to ToLong, whatever the kind.
    return As<BigInteger>().ToLong();
}

template <>
Decimal AnyAmount::As() const
{
    return Is<Decimal>() ? Exactly<Decimal>() : Decimal(As<BigInteger>());
}

AnyAmount AnyAmount::As(AmountType type) const
{
    // The zero that WithKind passes serves only to name the type T.
    return WithKind(type, [this]<class T>(T) { return AnyAmount(As<T>()); });
}

bool AnyAmount::IsAtLeast(const AnyAmount& other) const
{
    const auto mine = ToFraction(*this);
    const auto theirs = ToFraction(other);
    // Cross-multiplying avoids a division and its rounding: 2/1 against 15/10 compares 20 with 15.
    // It relies on positive denominators.
    return mine.numerator * theirs.denominator >= theirs.numerator * mine.denominator;
}

AnyAmount AnyAmount::Negated() const
{
    // A long is negated as a BigInteger, because the lowest long has no positive counterpart.
    return Is<Decimal>() ? AnyAmount(-Exactly<Decimal>()) : AnyAmount(-As<BigInteger>());
}

std::string ErrorMessageUtility::AmountTypeIsUndefined()
{
    return "Amount type is undefined";
}

std::string ErrorMessageUtility::NotSupportAmountType(AmountType amountType)
{
    return "Not support amountType: " +
           NameOrNumber({"Undefined", "Long", "Decimal", "BigInt"}, static_cast<int>(amountType));
}

std::string ErrorMessageUtility::NotSupportRoundType(RoundType roundType)
{
    return "Not support round type: " + NameOrNumber({"Default", "Down", "Up"}, static_cast<int>(roundType));
}

}

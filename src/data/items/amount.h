#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "base/big_integer.h"
#include "base/decimal.h"

namespace bonko::inline GameItemSystem {

/// The kind of number in which an item is counted.
enum class AmountType { Undefined, Long, Decimal, BigInt };
enum class RoundType { Default, Down, Up };

/// A number of any of the three kinds. It remembers which, since the arithmetic depends on it.
class AnyAmount {
public:
    template <std::signed_integral Integer>
    AnyAmount(Integer number) : value(std::int64_t{number})
    {}
    AnyAmount(const Decimal& number) : value(number) {}
    AnyAmount(const BigInteger& number) : value(number) {}

    /// `T` is `std::int64_t`, `Decimal` or `BigInteger`, here and throughout the item code.
    template <class T>
    bool Is() const
    {
        return std::holds_alternative<T>(value);
    }
    /// Throws `std::bad_variant_access` when it is of another kind.
    template <class T>
    const T& Exactly() const
    {
        return std::get<T>(value);
    }
    /// Truncates toward zero; throws `std::overflow_error` when it does not fit.
    template <class T>
    T As() const;
    AnyAmount As(AmountType type) const;

    /// Exact, whatever the two kinds and however large.
    bool IsAtLeast(const AnyAmount& other) const;
    bool isNegative() const { return !IsAtLeast(0); }
    AnyAmount Negated() const;

    bool operator==(const AnyAmount&) const = default;

private:
    std::variant<std::int64_t, Decimal, BigInteger> value;
};

template <>
std::int64_t AnyAmount::As() const;
template <>
Decimal AnyAmount::As() const;
template <>
BigInteger AnyAmount::As() const;

/// An amount that may not have been set yet, which counts as zero.
using BoxedAmount = std::optional<AnyAmount>;

namespace ErrorMessageUtility {
std::string AmountTypeIsUndefined();
std::string NotSupportAmountType(AmountType amountType);
std::string NotSupportRoundType(RoundType roundType);
}

/// Calls `visit` with a zero of the number kind that `type` names, and throws when it names none.
template <class Visitor>
auto WithKind(AmountType type, Visitor&& visit)
{
    switch (type) {
    case AmountType::Long: return visit(std::int64_t{0});
    case AmountType::Decimal: return visit(Decimal());
    case AmountType::BigInt: return visit(BigInteger());
    case AmountType::Undefined: throw std::invalid_argument(ErrorMessageUtility::AmountTypeIsUndefined());
    }
    throw std::invalid_argument(ErrorMessageUtility::NotSupportAmountType(type));
}

}

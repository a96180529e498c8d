/*
 * Does the arithmetic for amounts, with a result type fixed at compile time and a second operand
 * whose kind is known only at run time. Sums and products without decimals go through Combine,
 * while results that may need rounding go through Rounded or the BigInteger helpers. The Obj
 * variants unwrap a box, treat an empty one as zero and pass on to the plain versions.
 */
#include "data/items/amount_calculator.h"

#include "framework/util/big_integer_extension.h"

namespace bonko::inline GameItemSystem {
namespace {

using Long = std::int64_t;

/// The one of three ways to round that `roundType` names.
template <class Way>
Way Choose(RoundType roundType, Way byDefault, Way down, Way up)
{
    switch (roundType) {
    case RoundType::Default: return byDefault;
    case RoundType::Down: return down;
    case RoundType::Up: return up;
    }
    throw std::invalid_argument(ErrorMessageUtility::NotSupportRoundType(roundType));
}

template <class T>
T Rounded(const Decimal& exact, RoundType roundType)
{
    const Decimal byDefault = std::is_same_v<T, Long> ? exact.Round() : exact;
    return AnyAmount(Choose(roundType, byDefault, exact.Floor(), exact.Ceiling())).As<T>();
}

template <class T, class Operation>
T Combine(const T& a, const AnyAmount& b, Operation operation)
{
    // A long is widened to the operand's kind before the operation, so a fraction or a huge
    // operand counts in full, and only the result is brought back to a long.
    if constexpr (std::is_same_v<T, Long>) {
        if (b.Is<Decimal>())
            return operation(Decimal(a), b.Exactly<Decimal>()).ToLong();
        if (b.Is<BigInteger>())
            return operation(BigInteger(a), b.Exactly<BigInteger>()).ToLong();
        // Unsigned, so that an overflow wraps instead of being undefined.
        return static_cast<Long>(
            operation(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b.Exactly<Long>())));
    } else {
        // Here the operand is converted first, so a BigInteger loses the operand's fraction before
        // the operation: 10 minus 1.7 gives 9.
        return operation(a, b.As<T>());
    }
}

template <class Operand>
using BigOperation = BigInteger (*)(const BigInteger&, const Operand&);

template <class Divisor>
BigInteger DivideBig(const BigInteger& a, const Divisor& divisor, RoundType roundType)
{
    using namespace BigIntegerExtension;
    // The explicit function type picks the overload for this kind of divisor; a bare overloaded
    // name could not be deduced.
    return Choose<BigOperation<Divisor>>(roundType, DivideRound, DivideFloor, DivideCeil)(a, divisor);
}

template <class T>
T Content(const BoxedAmount& box)
{
    // No conversion happens here: a box that holds another kind throws.
    return box ? box->Exactly<T>() : T{};
}

}

template <class T>
BoxedAmount AmountCalculator<T>::Boxing(const T& input, AmountType outputType)
{
    return AnyAmount(input).As(outputType);
}

template <class T>
T AmountCalculator<T>::Unboxing(const BoxedAmount& input, AmountType inputType)
{
    // An empty box of a named kind is zero. Undefined goes on to WithKind, which throws even when
    // the box is empty.
    if (!input && inputType != AmountType::Undefined)
        return T{};
    return WithKind(inputType, [&]<class Kind>(Kind) { return AnyAmount(Content<Kind>(input)).As<T>(); });
}

template <class T>
T AmountCalculator<T>::Plus(const T& a, const AnyAmount& b)
{
    return Combine(a, b, std::plus());
}

template <class T>
T AmountCalculator<T>::Minus(const T& a, const AnyAmount& b)
{
    return Combine(a, b, std::minus());
}

template <class T>
T AmountCalculator<T>::Multi(const T& a, const AnyAmount& multiplier, RoundType roundType)
{
    using namespace BigIntegerExtension;
    // Products of whole numbers are whole, so roundType plays no part here.
    if (!std::is_same_v<T, Decimal> && !multiplier.Is<Decimal>())
        return Combine(a, multiplier, std::multiplies());
    const Decimal factor = multiplier.As<Decimal>();
    // For a BigInteger, 5 times 0.5 gives 3 by default, because halves go up; the same product as
    // a long gives 2, the even neighbour.
    if constexpr (std::is_same_v<T, BigInteger>)
        return Choose<BigOperation<Decimal>>(roundType, MultiplyRound, MultiplyFloor, MultiplyCeil)(a, factor);
    else
        return Rounded<T>(Decimal(a) * factor, roundType);
}

template <class T>
T AmountCalculator<T>::Divide(const T& a, const AnyAmount& divisor, RoundType roundType)
{
    // A long is divided as a Decimal and then rounded: 7 / 2 is 3.5, so 4 by default and 3 down. A
    // BigInteger keeps a Decimal divisor as it is, since truncating 0.5 would make it 0.
    if constexpr (!std::is_same_v<T, BigInteger>)
        return Rounded<T>(Decimal(a) / divisor.As<Decimal>(), roundType);
    else if (divisor.Is<Decimal>())
        return DivideBig(a, divisor.Exactly<Decimal>(), roundType);
    else
        return DivideBig(a, divisor.As<BigInteger>(), roundType);
}

template <class T>
T AmountCalculator<T>::PlusObj(const BoxedAmount& aObj, const AnyAmount& b)
{
    return Plus(Content<T>(aObj), b);
}

template <class T>
T AmountCalculator<T>::MinusObj(const BoxedAmount& aObj, const AnyAmount& b)
{
    return Minus(Content<T>(aObj), b);
}

template <class T>
T AmountCalculator<T>::MultiObj(const BoxedAmount& aObj, const AnyAmount& multiplier, RoundType roundType)
{
    return aObj ? Multi(Content<T>(aObj), multiplier, roundType) : T{};
}

template <class T>
T AmountCalculator<T>::DivideObj(const BoxedAmount& aObj, const AnyAmount& divisor, RoundType roundType)
{
    if (aObj)
        return Divide(Content<T>(aObj), divisor, roundType);
    // For an empty box, a long divisor gives zero at once unless the result is a Decimal.
    // Otherwise zero really is divided, with default rounding whatever roundType says.
    const bool skipsDivision = divisor.Is<Long>() && !std::is_same_v<T, Decimal>;
    return skipsDivision ? T{} : Divide(T{}, divisor, RoundType::Default);
}

// The templates are defined in this source file, so only the kinds instantiated here can be
// linked.
template class AmountCalculator<Long>;
template class AmountCalculator<Decimal>;
template class AmountCalculator<BigInteger>;

}

#pragma once

#include "data/items/amount.h"

namespace bonko::inline GameItemSystem {

/// Arithmetic whose result is of the kind `T`, with a second operand of any kind. Long sums and products of two longs
/// wrap. `RoundType::Default` is half to even for a long, half up for a big integer, and no rounding for a decimal.
template <class T>
class AmountCalculator {
public:
    static BoxedAmount Boxing(const T& input, AmountType outputType);
    /// Throws when the box holds another kind than `inputType`.
    static T Unboxing(const BoxedAmount& input, AmountType inputType);

    static T Plus(const T& a, const AnyAmount& b);
    static T Minus(const T& a, const AnyAmount& b);
    static T Multi(const T& a, const AnyAmount& multiplier, RoundType roundType);
    static T Divide(const T& a, const AnyAmount& divisor, RoundType roundType);

    /// The same on a box that is empty or holds a `T`.
    static T PlusObj(const BoxedAmount& aObj, const AnyAmount& b);
    static T MinusObj(const BoxedAmount& aObj, const AnyAmount& b);
    static T MultiObj(const BoxedAmount& aObj, const AnyAmount& multiplier, RoundType roundType);
    static T DivideObj(const BoxedAmount& aObj, const AnyAmount& divisor, RoundType roundType);
};

using AmountCalculator_Long = AmountCalculator<std::int64_t>;
using AmountCalculator_Decimal = AmountCalculator<Decimal>;
using AmountCalculator_BigInt = AmountCalculator<BigInteger>;

}

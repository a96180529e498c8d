#pragma once

#include <string>

#include "base/big_integer.h"
#include "base/decimal.h"

/// Exact arithmetic and short texts for item amounts. A zero divisor throws.
namespace bonko::BigIntegerExtension {

struct Fraction {
    BigInteger numerator;
    BigInteger denominator;
};

/// A number's digits before and after the point. The sign leads the first; the second has no trailing zeros.
struct NumberParts {
    std::string integerPart;
    std::string decimalPart;
};

/// 0.125 is 125 over 1000.
Fraction GetFraction(const Decimal& value);

/// The result cut, not rounded, to `decimals` digits after the point.
NumberParts Multiply(const BigInteger& number, const Decimal& multiplier, int decimals);
NumberParts Divide(const BigInteger& number, const Decimal& divisor, int decimals);
NumberParts Divide(const BigInteger& number, const BigInteger& divisor, int decimals);

/// These round the magnitude and keep the sign, and look only at the first digit after the point:
/// `Round` goes up from .5, `Ceil` from .1 (10.05 stays 10), `Floor` never.
BigInteger MultiplyRound(const BigInteger& number, const Decimal& multiplier);
BigInteger MultiplyFloor(const BigInteger& number, const Decimal& multiplier);
BigInteger MultiplyCeil(const BigInteger& number, const Decimal& multiplier);
BigInteger DivideRound(const BigInteger& number, const Decimal& divisor);
BigInteger DivideFloor(const BigInteger& number, const Decimal& divisor);
BigInteger DivideCeil(const BigInteger& number, const Decimal& divisor);
BigInteger DivideRound(const BigInteger& number, const BigInteger& divisor);
BigInteger DivideFloor(const BigInteger& number, const BigInteger& divisor);
BigInteger DivideCeil(const BigInteger& number, const BigInteger& divisor);

/// "999", "1.5K", "12.3M", and past "T" the suffixes stack: "1.5KT". Cut, not rounded. Negatives are written in full.
std::string Abbreviated(const BigInteger& number);

}

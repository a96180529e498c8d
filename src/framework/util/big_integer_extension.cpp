/*
 * Multiplies and divides big integers by decimals or by each other, and shortens them for display.
 * A decimal first becomes a fraction of integers, so no floating-point error enters. From a
 * fraction, `Cut` makes text parts by dropping digits and `Rounded` makes a whole number; the
 * public arithmetic functions pair one of these with the right fraction. `Abbreviated` builds on
 * `Cut` with one decimal.
 */
#include "framework/util/big_integer_extension.h"

namespace bonko::BigIntegerExtension {
namespace {

/// The least first dropped digit that rounds a magnitude up.
enum RoundsUpFrom { kCeil = 1, kRound = 5, kFloor = 10 };

struct AbbreviatedData {
    std::int64_t number;
    const char* symbol;
};

// Must stay in ascending order: the first entry serves as the threshold for abbreviating, and the
// search for the largest unit runs from the back.
constexpr std::array<AbbreviatedData, 4> listAbbreviated{
    {{1'000, "K"}, {1'000'000, "M"}, {1'000'000'000, "B"}, {1'000'000'000'000, "T"}}};

Fraction Product(const BigInteger& number, const Decimal& multiplier)
{
    const Fraction fraction = GetFraction(multiplier);
    return {number * fraction.numerator, fraction.denominator};
}

Fraction Quotient(const BigInteger& number, const Decimal& divisor)
{
    // Dividing by a fraction multiplies by its inverse: 10 / 2.5 has the divisor 25/10 and becomes
    // 100/25. A negative divisor leaves its sign in the denominator.
    const Fraction fraction = GetFraction(divisor);
    return {number * fraction.denominator, fraction.numerator};
}

NumberParts HandleNumberString(std::string digits, size_t decimals)
{
    // Pads so that at least one integer digit remains: "5" with 2 decimals becomes "005", split
    // into "0" and "05".
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    NumberParts parts{digits.substr(0, digits.size() - decimals), digits.substr(digits.size() - decimals)};
    // Drops trailing zeros. If there are only zeros, `npos + 1` wraps to 0 and the whole part is
    // erased.
    parts.decimalPart.erase(parts.decimalPart.find_last_not_of('0') + 1);
    return parts;
}

NumberParts Cut(const Fraction& value, int decimals)
{
    const unsigned kept = std::max(decimals, 0);
    const BigInteger scaled = value.numerator * BigInteger::Pow(10, kept) / value.denominator;
    // The sign is taken off first, as a minus would be counted as a digit, and is put back
    // afterwards. A value cut to zero has sign 0 and so gets no minus.
    NumberParts parts = HandleNumberString((scaled * scaled.sign()).ToString(), kept);
    if (scaled.sign() < 0)
        parts.integerPart.insert(0, "-");
    return parts;
}

BigInteger Rounded(const Fraction& value, RoundsUpFrom digit)
{
    // Keeps one digit beyond the result, and that digit decides. For `kRound`, 2.5 gives 25 + 5 =
    // 30 and so 3, while 2.4 gives 29 and so 2. `kFloor` adds nothing. The sign factor makes
    // negatives mirror positives: -2.5 becomes -3.
    const BigInteger tenths = value.numerator * 10 / value.denominator;
    return (tenths + (10 - digit) * tenths.sign()) / 10;
}

struct AbbreviatedStep {
    NumberParts parts;
    const char* symbol;
};

/// One step: below the first unit the number in full, else counted in the largest unit that it reaches.
AbbreviatedStep AbbreviatedAnalytics(const BigInteger& number)
{
    // Negative numbers leave here too, in full. Whatever passes is at least the first unit, so the
    // search below must find one.
    if (number < listAbbreviated.front().number)
        return {{number.ToString(), ""}, ""};
    const auto unit = std::find_if(listAbbreviated.rbegin(), listAbbreviated.rend(),
                                   [&](const AbbreviatedData& row) { return row.number <= number; });
    // Digits are cut, not rounded, so 999'999 gives 999.9 with "K" and never reaches 1000 of a
    // unit by rounding.
    return {Cut({number, unit->number}, 1), unit->symbol};
}

std::string ConnectPart(const NumberParts& parts, const std::string& symbol)
{
    return parts.integerPart + (parts.decimalPart.empty() ? "" : "." + parts.decimalPart) + symbol;
}

}

Fraction GetFraction(const Decimal& value)
{
    return {value.mantissa(), BigInteger::Pow(10, value.scale())};
}

NumberParts Multiply(const BigInteger& number, const Decimal& multiplier, int decimals)
{
    return Cut(Product(number, multiplier), decimals);
}

NumberParts Divide(const BigInteger& number, const Decimal& divisor, int decimals)
{
    return Cut(Quotient(number, divisor), decimals);
}

NumberParts Divide(const BigInteger& number, const BigInteger& divisor, int decimals)
{
    return Cut({number, divisor}, decimals);
}

BigInteger MultiplyRound(const BigInteger& number, const Decimal& multiplier)
{
    return Rounded(Product(number, multiplier), kRound);
}

BigInteger MultiplyFloor(const BigInteger& number, const Decimal& multiplier)
{
    return Rounded(Product(number, multiplier), kFloor);
}

BigInteger MultiplyCeil(const BigInteger& number, const Decimal& multiplier)
{
    return Rounded(Product(number, multiplier), kCeil);
}

BigInteger DivideRound(const BigInteger& number, const Decimal& divisor)
{
    return Rounded(Quotient(number, divisor), kRound);
}

BigInteger DivideFloor(const BigInteger& number, const Decimal& divisor)
{
    return Rounded(Quotient(number, divisor), kFloor);
}

BigInteger DivideCeil(const BigInteger& number, const Decimal& divisor)
{
    return Rounded(Quotient(number, divisor), kCeil);
}

BigInteger DivideRound(const BigInteger& number, const BigInteger& divisor)
{
    return Rounded({number, divisor}, kRound);
}

BigInteger DivideFloor(const BigInteger& number, const BigInteger& divisor)
{
    return Rounded({number, divisor}, kFloor);
}

BigInteger DivideCeil(const BigInteger& number, const BigInteger& divisor)
{
    return Rounded({number, divisor}, kCeil);
}

std::string Abbreviated(const BigInteger& number)
{
    AbbreviatedStep step = AbbreviatedAnalytics(number);
    std::string suffix = step.symbol;
    // Past the largest unit the count is abbreviated again, its decimals dropped, and the suffixes stack.
    while (BigInteger::Parse(step.parts.integerPart) >= listAbbreviated.front().number) {
        step = AbbreviatedAnalytics(BigInteger::Parse(step.parts.integerPart));
        // Goes in front because the new count is in the units already named: 2'500'000'000'000'000
        // is first 2500 with "T", then 2.5 with "K", giving "2.5KT".
        suffix.insert(0, step.symbol);
    }
    return ConnectPart(step.parts, suffix);
}

}

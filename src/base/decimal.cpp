/*
 * Implements decimal numbers as a sign, a 96-bit whole mantissa and a count of fraction digits.
 * Arithmetic takes the mantissas out as `BigInteger`, computes exactly, and passes the result to
 * `Nearest`, which rounds once to a mantissa that fits. Parsing and conversion from binary
 * floating point end in the same step. Conversion back to floating point goes through the decimal
 * text.
 */
#include "base/decimal.h"

#include "base/number_text.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bonko {

namespace {

// The mantissa is handled in three words of 32 bits.
constexpr std::int64_t kWord = std::int64_t{1} << 32;

[[noreturn]] void ThrowOverflow()
{
    throw std::overflow_error("Value was either too large or too small for a Decimal.");
}

BigInteger PowerOfTen(int exponent)
{
    return BigInteger::Pow(10, static_cast<unsigned>(exponent));
}

BigInteger Magnitude(const BigInteger& value)
{
    return value.sign() < 0 ? -value : value;
}

bool FitsMantissa(const BigInteger& value)
{
    // Dividing by 2^32 twice leaves the third word, so this holds for magnitudes below 2^96.
    return Magnitude(value) / kWord / kWord < kWord;
}

BigInteger DivideHalfToEven(const BigInteger& dividend, const BigInteger& divisor)
{
    const BigInteger quotient = dividend / divisor;
    // Doubling the remainder compares it with half the divisor without fractions. 25 / 10 leaves
    // 5, an exact tie, and stays at the even 2; 35 / 10 goes from 3 to 4.
    const auto toHalf = Magnitude(dividend - quotient * divisor) * 2 <=> Magnitude(divisor);
    const bool away = toHalf > 0 || (toHalf == 0 && !(quotient % 2).isZero());
    // The direction comes from the operands because a quotient of zero has no sign: -7 / 10
    // truncates to 0 and must become -1.
    return away ? quotient + dividend.sign() * divisor.sign() : quotient;
}

/// The decimal nearest to `numerator / denominator / 10^scale`, giving up as few digits as it can.
/// Each try starts from the exact fraction, so nothing is rounded twice.
Decimal Nearest(const BigInteger& numerator, const BigInteger& denominator, int scale)
{
    // Drops one more fraction digit per try until the mantissa fits. A negative `scale` would skip
    // the loop and throw, so callers pass zero or more.
    for (int kept = std::min(scale, Decimal::kMaxScale); kept >= 0; --kept) {
        const BigInteger mantissa = DivideHalfToEven(numerator, denominator * PowerOfTen(scale - kept));
        if (FitsMantissa(mantissa))
            return Decimal(mantissa, kept);
    }
    ThrowOverflow();
}

Decimal WithoutTrailingZeros(const Decimal& value, int leastScale)
{
    BigInteger mantissa = value.mantissa();
    int scale = value.scale();
    for (; scale > leastScale && (mantissa % 10).isZero(); --scale)
        mantissa /= 10;
    return Decimal(mantissa, scale);
}

BigInteger MantissaAtScale(const Decimal& value, int scale)
{
    // `scale` must not be below the value's own, since the exponent is cast to unsigned.
    return value.mantissa() * PowerOfTen(scale - value.scale());
}

Decimal FromSignificantDigits(double value, int significantDigits)
{
    if (!std::isfinite(value))
        ThrowOverflow();
    const Digits number = Digits::FromDouble(value, significantDigits);
    if (number.digits.empty())
        return {};

    // The digits read as a fraction shifted by `point`: "125" with point 1 has scale 2, for 1.25.
    // "12" with point 4 has scale -2, so the mantissa is multiplied by 100 below and the scale
    // becomes 0.
    const int scale = static_cast<int>(number.digits.size()) - number.point;
    const BigInteger mantissa = BigInteger::Parse(number.digits) * (number.negative ? -1 : 1);
    return WithoutTrailingZeros(Nearest(mantissa * PowerOfTen(std::max(-scale, 0)), 1, std::max(scale, 0)), 0);
}

}

Decimal::Decimal(const BigInteger& mantissa, int scale)
    : fractionDigits(static_cast<std::uint8_t>(scale)), negative(mantissa.sign() < 0)
{
    if (scale < 0 || scale > kMaxScale || !FitsMantissa(mantissa))
        ThrowOverflow();
    const BigInteger magnitude = Magnitude(mantissa);
    const BigInteger upper = magnitude / kWord;
    const auto word = [](const BigInteger& value) { return static_cast<std::uint64_t>((value % kWord).ToLong()); };
    // `low` takes the two lower words and `high` the third.
    low = word(upper) << 32 | word(magnitude);
    high = static_cast<std::uint32_t>(word(upper / kWord));
}

Decimal Decimal::FromFloat(float value)
{
    return FromSignificantDigits(value, kFloatDigits);
}

Decimal Decimal::FromDouble(double value)
{
    return FromSignificantDigits(value, kDoubleDigits);
}

std::optional<Decimal> Decimal::TryParse(std::string_view text)
{
    const auto [minus, number] = SplitSign(text);
    const std::size_t point = std::min(number.find('.'), number.size());
    const std::string_view fraction = number.substr(std::min(point + 1, number.size()));
    const std::string digits = std::string(number.substr(0, point)).append(fraction);
    // Joining both sides of the point lets "5." and ".5" through but not "." alone. A second point
    // stays in the fraction and fails the digit check.
    if (digits.empty() || !IsAllDigits(digits))
        return std::nullopt;
    try {
        // The scale is the number of digits written after the point, so "1.50" keeps its zero. A
        // fraction too long to hold is rounded, while a whole part too large gives no value.
        return Nearest(BigInteger::Parse(digits) * (minus ? -1 : 1), 1, static_cast<int>(fraction.size()));
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

Decimal Decimal::Parse(std::string_view text)
{
    if (const auto value = TryParse(text))
        return *value;
    throw std::invalid_argument("Not a decimal number: " + std::string(text));
}

BigInteger Decimal::mantissa() const
{
    // Rebuilt in 32-bit pieces, because `low` as a whole may exceed a signed 64-bit integer.
    const BigInteger upper = BigInteger(std::int64_t{high}) * kWord + static_cast<std::int64_t>(low >> 32);
    const BigInteger magnitude = upper * kWord + static_cast<std::int64_t>(low & 0xFFFFFFFF);
    return negative ? -magnitude : magnitude;
}

Decimal Decimal::Round(int decimals) const
{
    // Never adds zeros: asking for more decimals than there are returns the value as it is. Ties
    // go to the even digit, so 2.5 rounds to 2.
    if (decimals >= scale())
        return *this;
    return Decimal(DivideHalfToEven(mantissa(), PowerOfTen(scale() - decimals)), decimals);
}

Decimal Decimal::Floor() const
{
    const Decimal whole = Truncate();
    // Truncation moves negative fractions up, so -1.5 gives -1 and needs one less.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Ceiling() const
{
    return -(-*this).Floor();
}

BigInteger Decimal::ToBigInteger() const
{
    return mantissa() / PowerOfTen(scale());
}

float Decimal::ToFloat() const
{
    return *ParseNumber<float>(ToString());
}

double Decimal::ToDouble() const
{
    return *ParseNumber<double>(ToString());
}

std::string Decimal::ToString() const
{
    std::string text = Magnitude(mantissa()).ToString();
    if (fractionDigits > 0) {
        // Pads so that a digit stands before the point: mantissa 5 with three decimals becomes
        // "0005", then "0.005".
        if (text.size() <= fractionDigits)
            text.insert(0, fractionDigits + 1 - text.size(), '0');
        text.insert(text.size() - fractionDigits, 1, '.');
    }
    return sign() < 0 ? '-' + text : text;
}

Decimal Decimal::operator-() const
{
    Decimal negated = *this;
    // Zero can carry the flag too; `mantissa` still gives plain zero for it.
    negated.negative = !negative;
    return negated;
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    const int scale = std::max(a.scale(), b.scale());
    // Both sides are brought to the finer scale: 1.5 + 0.25 adds 150 and 25 to give 175 at scale
    // 2.
    return Nearest(MantissaAtScale(a, scale) + MantissaAtScale(b, scale), 1, scale);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    return Nearest(a.mantissa() * b.mantissa(), 1, a.scale() + b.scale());
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    const int naturalScale = a.scale() - b.scale();
    // Scales the dividend up so that the quotient has `kMaxScale` decimals before rounding. The
    // exponent cannot be negative, as the natural scale is at most `kMaxScale`. A zero divisor
    // throws `std::domain_error` from the integer division.
    const BigInteger numerator = a.mantissa() * PowerOfTen(Decimal::kMaxScale - naturalScale);
    // Zeros are stripped only down to the natural scale, so 6.0 / 2 gives 3.0.
    return WithoutTrailingZeros(Nearest(numerator, b.mantissa(), Decimal::kMaxScale), std::max(naturalScale, 0));
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    const int scale = std::max(a.scale(), b.scale());
    // Comparing at a common scale makes 1.0 and 1.00 equivalent though they print differently,
    // hence the weak ordering.
    return MantissaAtScale(a, scale) <=> MantissaAtScale(b, scale);
}

}

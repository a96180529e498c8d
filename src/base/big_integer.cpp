/*
 * Integer arithmetic without a size limit, kept cheap for ordinary values. A value that fits 64
 * bits lives in `small`; any other lives in a shared, immutable Boost integer. The operators try
 * 64-bit arithmetic first and widen both sides when an operand is large or the result overflows.
 * Wide results go through the constructor from Large, which brings them back to `small` where they
 * fit, and the conversions and comparisons rely on that.
 */
#include "base/big_integer.h"

#include "base/number_text.h"
#include "base/text.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace bonko {

namespace {

using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

void RequireDivisor(const BigInteger& divisor)
{
    if (divisor.isZero())
        throw std::domain_error("Attempted to divide by zero.");
}

template <class Real>
Real Nearest(const BigInteger& value)
{
    // Goes through decimal text, and where that gives no number of this type the result is an
    // infinity with the value's sign.
    return ParseNumber<Real>(value.ToString()).value_or(value.sign() * std::numeric_limits<Real>::infinity());
}

}

struct BigInteger::Large {
    Wide value;
};

// Keeps the rule that `large` is set only for values outside the 64-bit range. Without it ToLong
// would refuse values that fit.
BigInteger::BigInteger(Large wide)
{
    if (wide.value >= kLongMin && wide.value <= kLongMax)
        small = wide.value.convert_to<std::int64_t>();
    else
        large = std::make_shared<const Large>(std::move(wide));
}

BigInteger::Large BigInteger::Widened() const
{
    return large ? *large : Large{small};
}

BigInteger BigInteger::FromDouble(double value)
{
    if (!std::isfinite(value))
        throw std::overflow_error("A big integer cannot hold NaN or an infinity.");
    // Below 2^63 in size the cast fits, and it drops the fraction: -2.7 gives -2.
    if (std::abs(value) < 0x1p63)
        return static_cast<std::int64_t>(value);

    // A double this large has no fraction, so it is exactly a 53-bit integer times a power of two.
    // For 2^63, frexp gives 0.5 with exponent 64, hence 2^52 times 2^11.
    constexpr int kMantissaBits = std::numeric_limits<double>::digits;
    int exponent = 0;
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(std::frexp(value, &exponent), kMantissaBits));
    return mantissa * Pow(2, static_cast<unsigned>(exponent - kMantissaBits));
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text)
{
    const auto [negative, digits] = SplitSign(text);
    if (digits.empty() || !IsAllDigits(digits))
        return std::nullopt;

    BigInteger value;
    // A negative number is built downwards, "-12" as 0, -1, -12. So the lowest 64-bit value is
    // reached without its positive counterpart, which would not fit.
    for (const char digit : digits)
        value = value * 10 + (negative ? '0' - digit : digit - '0');
    return value;
}

BigInteger BigInteger::Parse(std::string_view text)
{
    if (auto value = TryParse(text))
        return *value;
    throw std::invalid_argument("Not an integer: " + std::string(text));
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent)
{
    if (exponent == 0)
        return 1;
    // Squaring the half power needs only about log2(exponent) steps: 3^5 takes the root 3^2 = 9
    // and gives 9 * 9 * 3 = 243.
    const BigInteger root = Pow(base, exponent / 2);
    return exponent % 2 == 0 ? root * root : root * root * base;
}

int BigInteger::sign() const
{
    return large ? large->value.sign() : (small > 0) - (small < 0);
}

std::int32_t BigInteger::ToInt() const
{
    // A set `large` already means out of range, and `small` is not meaningful then, so it is
    // tested first.
    if (large || !std::in_range<std::int32_t>(small))
        throw std::overflow_error("Value was either too large or too small for a 32-bit integer.");
    return static_cast<std::int32_t>(small);
}

std::int64_t BigInteger::ToLong() const
{
    if (large)
        throw std::overflow_error("Value was either too large or too small for a 64-bit integer.");
    return small;
}

float BigInteger::ToFloat() const
{
    return large ? Nearest<float>(*this) : static_cast<float>(small);
}

std::string BigInteger::ToString() const
{
    return large ? large->value.str() : std::to_string(small);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b)
{
    std::int64_t sum = 0;
    // The builtin reports overflow instead of wrapping. The highest 64-bit value plus 1 therefore
    // falls through to the wide sum.
    if (!a.large && !b.large && !__builtin_add_overflow(a.small, b.small, &sum))
        return sum;
    return BigInteger(BigInteger::Large{a.Widened().value + b.Widened().value});
}

BigInteger operator-(const BigInteger& a, const BigInteger& b)
{
    std::int64_t difference = 0;
    if (!a.large && !b.large && !__builtin_sub_overflow(a.small, b.small, &difference))
        return difference;
    return BigInteger(BigInteger::Large{a.Widened().value - b.Widened().value});
}

BigInteger operator*(const BigInteger& a, const BigInteger& b)
{
    std::int64_t product = 0;
    if (!a.large && !b.large && !__builtin_mul_overflow(a.small, b.small, &product))
        return product;
    return BigInteger(BigInteger::Large{a.Widened().value * b.Widened().value});
}

BigInteger operator/(const BigInteger& a, const BigInteger& b)
{
    RequireDivisor(b);
    // The lowest 64-bit value divided by -1 is 2^63, which does not fit, so that dividend takes
    // the wide path whatever the divisor. The quotient is cut towards zero on both paths.
    if (!a.large && !b.large && a.small != kLongMin)
        return a.small / b.small;
    return BigInteger(BigInteger::Large{a.Widened().value / b.Widened().value});
}

BigInteger operator%(const BigInteger& a, const BigInteger& b)
{
    // The remainder takes the sign of the dividend: -7 % 3 is -7 - (-2 * 3) = -1. A zero divisor
    // throws from the division.
    return a - a / b * b;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b)
{
    if (!a.large && !b.large)
        return a.small <=> b.small;
    // Boost's compare gives a negative, zero or positive int, and comparing that with 0 turns it
    // into an ordering.
    return a.Widened().value.compare(b.Widened().value) <=> 0;
}

}

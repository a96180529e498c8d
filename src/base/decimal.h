#pragma once

#include "base/big_integer.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bonko {

/// An exact decimal number: a sign, a 96-bit mantissa and 0 to 28 digits after the point.
/// It keeps its scale (1.50 stays 1.50) and rounds results that need more digits half to even.
/// A result or conversion out of range throws `std::overflow_error`; a zero divisor throws `std::domain_error`.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    Decimal() = default;
    template <std::signed_integral Integer>
    Decimal(Integer value)
        : low(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)),
          negative(value < 0)
    {}
    /// `mantissa` over ten to the `scale`: `Decimal(150, 2)` is 1.50.
    explicit Decimal(const BigInteger& mantissa, int scale = 0);

    /// Rounds to the 7 digits that a float is good for.
    static Decimal FromFloat(float value);
    /// Rounds to the 15 digits that a double is good for.
    static Decimal FromDouble(double value);
    /// Reads an optional sign, digits and an optional point; none for any other text or one out of range.
    static std::optional<Decimal> TryParse(std::string_view text);
    /// As `TryParse`, but throws `std::invalid_argument`.
    static Decimal Parse(std::string_view text);

    /// The value is this signed number over ten to the `scale()`.
    BigInteger mantissa() const;
    int scale() const { return fractionDigits; }
    /// -1, 0 or 1.
    int sign() const { return low == 0 && high == 0 ? 0 : negative ? -1 : 1; }

    /// To at most `decimals` digits after the point, ties to the even neighbour.
    Decimal Round(int decimals = 0) const;
    Decimal Floor() const;
    Decimal Ceiling() const;
    Decimal Truncate() const { return Decimal(ToBigInteger()); }

    /// The three integer conversions truncate toward zero.
    BigInteger ToBigInteger() const;
    std::int32_t ToInt() const { return ToBigInteger().ToInt(); }
    std::int64_t ToLong() const { return ToBigInteger().ToLong(); }
    float ToFloat() const;
    double ToDouble() const;
    /// Plain digits with all of the scale: "-12.50".
    std::string ToString() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    /// By value: 1.5 equals 1.50.
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    std::uint64_t low = 0;
    std::uint32_t high = 0;
    std::uint8_t fractionDigits = 0;
    bool negative = false;
};

}

#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bonko {

/// A signed integer of any size. Values that fit 64 bits never allocate.
/// Conversions out of range throw `std::overflow_error`; a zero divisor throws `std::domain_error`.
class BigInteger {
public:
    BigInteger() = default;
    template <std::signed_integral Integer>
    BigInteger(Integer value) : small(value)
    {}

    /// Truncates toward zero; NaN and the infinities overflow.
    static BigInteger FromDouble(double value);
    /// Reads an optional sign and decimal digits, with blanks allowed around them.
    static std::optional<BigInteger> TryParse(std::string_view text);
    /// As `TryParse`, but throws `std::invalid_argument`.
    static BigInteger Parse(std::string_view text);
    static BigInteger Pow(const BigInteger& base, unsigned exponent);

    /// -1, 0 or 1.
    int sign() const;
    bool isZero() const { return !large && small == 0; }

    std::int32_t ToInt() const;
    std::int64_t ToLong() const;
    /// The nearest value, or an infinity beyond the range.
    float ToFloat() const;
    std::string ToString() const;

    /// Division truncates toward zero; the remainder has the sign of the dividend.
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    BigInteger operator-() const { return BigInteger() - *this; }
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return (a <=> b) == 0; }

private:
    struct Large;

    explicit BigInteger(Large value);
    Large Widened() const;

    std::int64_t small = 0;
    /// Set exactly when the value does not fit `small`. Immutable, so copies share it.
    std::shared_ptr<const Large> large;
};

}

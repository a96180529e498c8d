#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bonko {

/// The significant decimal digits that each binary format is good for.
inline constexpr int kFloatDigits = 7;
inline constexpr int kDoubleDigits = 15;

/// The shortest text with at most that many digits: plain from 0.0001 up to that many whole digits, else as
/// "1.5E-05" or "1E+15". Also "NaN", "Infinity" and "-Infinity".
std::string GeneralText(double value, int significantDigits = kDoubleDigits);
inline std::string GeneralText(float value)
{
    return GeneralText(value, kFloatDigits);
}

/// Reads a sign, digits, a point and an exponent, or the three words of `GeneralText`; blanks around are allowed.
std::optional<double> TryParseDouble(std::string_view text);
/// Reads a sign and digits; none for anything else, or out of range.
std::optional<std::int64_t> TryParseLong(std::string_view text);

/// A number's text without the blanks around it and without its sign.
struct SignedText {
    bool negative = false;
    std::string_view rest;
};
SignedText SplitSign(std::string_view text);

bool IsAllDigits(std::string_view text);

/// A finite number as decimal digits, 0.`digits` times ten to the `point`: the form in which text is rounded.
struct Digits {
    static Digits FromDouble(double value, int significantDigits);
    /// From plain text such as "-12.50".
    static Digits FromPlainText(std::string_view text);

    /// Halves go away from zero.
    void RoundToDecimals(int decimals);
    /// The digits before the point and after it, with no zeros at the outer ends; either may be empty.
    std::string wholePart() const;
    std::string fractionPart() const;

    /// No zeros at either end; empty for zero, which is never negative.
    std::string digits;
    int point = 0;
    bool negative = false;

private:
    void Normalise();
};

}

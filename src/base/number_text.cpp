/*
 * Turns floating-point numbers into short decimal text and reads numbers back. GeneralText takes
 * rounded digits from Digits::FromDouble and lets the place of the point choose between plain and
 * exponent form. The parsers cut blanks and sign with SplitSign, check how the rest starts or what
 * it consists of, and leave the conversion to ParseNumber. The code that builds or rounds a Digits
 * ends in Normalise, and the text functions count on that form.
 */
#include "base/number_text.h"

#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bonko {

namespace {

constexpr int kSmallestPlainExponent = -4;

std::string JoinAtPoint(const std::string& whole, const std::string& fraction)
{
    return (whole.empty() ? "0" : whole) + (fraction.empty() ? "" : ".") + fraction;
}

}

std::string GeneralText(double value, int significantDigits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    const Digits number = Digits::FromDouble(value, significantDigits);
    const std::string sign = number.negative ? "-" : "";
    // The digits stand behind "0.", so scientific notation has one power less: 1500 is "15" with
    // point 4, exponent 3. Zero has point 0 and exponent -1, which keeps it in the plain branch as
    // "0".
    const int exponent = number.point - 1;
    if (exponent >= kSmallestPlainExponent && exponent < significantDigits)
        return sign + JoinAtPoint(number.wholePart(), number.fractionPart());
    return fmt::format("{}{}E{:+03}", sign, JoinAtPoint(number.digits.substr(0, 1), number.digits.substr(1)), exponent);
}

std::optional<double> TryParseDouble(std::string_view text)
{
    const auto [negative, rest] = SplitSign(text);
    std::optional<double> magnitude;
    // The words and the first character are checked here because from_chars by itself would also
    // take "inf", "nan" or a second minus. Empty text passes the digit check, but ParseNumber then
    // finds no number.
    if (rest == "NaN")
        magnitude = std::numeric_limits<double>::quiet_NaN();
    else if (rest == "Infinity")
        magnitude = std::numeric_limits<double>::infinity();
    else if (rest.starts_with('.') || IsAllDigits(rest.substr(0, 1)))
        magnitude = ParseNumber<double>(rest);
    if (magnitude && negative)
        return -*magnitude;
    return magnitude;
}

std::optional<std::int64_t> TryParseLong(std::string_view text)
{
    const auto [negative, rest] = SplitSign(text);
    // An empty rest counts as all digits, so a lone "-" or "+" gets through here and is turned
    // down by ParseNumber.
    if (!IsAllDigits(rest))
        return std::nullopt;
    // The minus is read with the digits: the lowest value has no positive twin.
    return ParseNumber<std::int64_t>(negative ? std::string_view(rest.data() - 1, rest.size() + 1) : rest);
}

SignedText SplitSign(std::string_view text)
{
    text = Trim(text);
    const bool negative = text.starts_with('-');
    // Only one sign is cut, so "--5" leaves "-5", which both parsers refuse. The rest stays a view
    // into the caller's text, directly behind its sign; TryParseLong steps back one character on
    // the strength of that.
    return {negative, text.substr(negative || text.starts_with('+') ? 1 : 0)};
}

bool IsAllDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

Digits Digits::FromDouble(double value, int significantDigits)
{
    // The precision counts digits after the point, hence one less. 0.000015 with 3 digits prints
    // as "1.50e-05": the part before the "e" gives "15" with point 1, and the exponent moves the
    // point to -4.
    const std::string text = fmt::format("{:.{}e}", value, significantDigits - 1);
    const std::size_t exponentAt = text.find('e');
    Digits number = FromPlainText(std::string_view(text).substr(0, exponentAt));
    number.point += std::stoi(text.substr(exponentAt + 1));
    return number;
}

Digits Digits::FromPlainText(std::string_view text)
{
    const auto [minus, rest] = SplitSign(text);
    Digits number;
    number.negative = minus;
    // Without a point, find gives npos and the minimum puts the point behind the last digit.
    number.point = static_cast<int>(std::min(rest.find('.'), rest.size()));
    number.digits = rest;
    std::erase(number.digits, '.');
    number.Normalise();
    return number;
}

void Digits::RoundToDecimals(int decimals)
{
    // The number of leading digits that survive. 12.345 to 2 decimals keeps 4 of "12345", and the
    // dropped 5 rounds it up to 12.35. A negative count means the value is below half a unit, so
    // it becomes zero.
    const int kept = point + decimals;
    if (kept >= std::ssize(digits))
        return;
    const bool up = kept >= 0 && digits[static_cast<std::size_t>(kept)] >= '5';
    digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
    if (up) {
        // Trailing nines turn to zeros in the carry, and those are simply dropped. If nothing is
        // left, the carry makes a new leading digit: 9.96 to one decimal goes from "99" to "1"
        // with point 2, which is 10.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits.push_back('0');
            ++point;
        }
        ++digits.back();
    }
    Normalise();
}

std::string Digits::wholePart() const
{
    std::string whole = digits;
    // Cuts or pads as needed: with "15", point 1 gives "1" and point 4 gives "1500".
    whole.resize(static_cast<std::size_t>(std::max(point, 0)), '0');
    return whole;
}

std::string Digits::fractionPart() const
{
    if (point < 0)
        return std::string(static_cast<std::size_t>(-point), '0') + digits;
    // The minimum keeps substr from throwing when the point lies beyond the last digit, as in
    // 1500.
    return digits.substr(std::min(static_cast<std::size_t>(point), digits.size()));
}

void Digits::Normalise()
{
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty()) {
        point = 0;
        negative = false;
        return;
    }
    // Dropping trailing zeros leaves the value alone, but each leading zero dropped moves the
    // point: "0.05" arrives as "005" with point 1 and ends as "5" with point -1.
    const std::size_t leadingZeros = digits.find_first_not_of('0');
    digits.erase(0, leadingZeros);
    point -= static_cast<int>(leadingZeros);
}

}

/*
 * Fills placeholders in a format string with values, each written by its own pattern. The format
 * is scanned once; a placeholder yields an index and a pattern, and the argument picked by the
 * index dispatches on its type. Numbers become decimal digits first, and the pattern becomes a
 * `Picture`, so that one drawing routine serves floats, decimals and big integers alike.
 * Hexadecimal, dates and plain text bypass that routine.
 */
#include "base/composite_format.h"

#include "base/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bonko {

namespace {

constexpr std::size_t kGroupSize = 3;
constexpr std::size_t kDefaultDecimals = 2;
// Bounds the digits after a letter, so "D123" is not a letter pattern.
constexpr std::size_t kLongestCount = 2;

[[noreturn]] void ThrowBadFormat(std::string_view format)
{
    throw std::invalid_argument(fmt::format("Not a valid format: {}", format));
}

/// What a number pattern asks for.
struct Picture {
    std::size_t leastWhole = 1;
    std::size_t leastDecimals = 0;
    std::size_t mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

/// The count after a pattern's letter, as in "D2".
std::size_t CountOf(std::string_view pattern, std::size_t fallback)
{
    // Callers check `IsLetterPattern` first, which guarantees that the rest is digits and that the
    // parse yields a value.
    return pattern.size() > 1 ? static_cast<std::size_t>(TryParseLong(pattern.substr(1)).value()) : fallback;
}

bool IsLetterPattern(std::string_view pattern, std::string_view letters)
{
    return !pattern.empty() && letters.find(pattern.front()) != std::string_view::npos &&
           pattern.size() <= 1 + kLongestCount && IsAllDigits(pattern.substr(1));
}

Picture ReadPicture(std::string_view pattern)
{
    Picture picture;
    if (IsLetterPattern(pattern, "Dd")) {
        // "D0" still asks for one digit, so zero is never drawn as nothing.
        picture.leastWhole = std::max<std::size_t>(CountOf(pattern, 1), 1);
        return picture;
    }
    if (IsLetterPattern(pattern, "FfNn")) {
        picture.leastDecimals = picture.mostDecimals = CountOf(pattern, kDefaultDecimals);
        picture.grouped = IsLetterPattern(pattern, "Nn");
        return picture;
    }

    const std::size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos)
        ThrowBadFormat(pattern);
    // The picture is one run of these four characters; what stands before and after it is literal.
    // "#,##0.##" splits at the point into "#,##0" and "##": at least one whole digit, up to two
    // decimals, grouped.
    const std::size_t end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    const std::size_t point = std::min(pattern.find('.', first), end);
    const std::string_view whole = pattern.substr(first, point - first);
    const std::string_view fraction = point < end ? pattern.substr(point + 1, end - point - 1) : "";
    picture.leastWhole = static_cast<std::size_t>(std::ranges::count(whole, '0'));
    // Decimals are required up to the last '0', so "0#" needs one. With no '0' the search gives
    // `npos`, and adding 1 wraps it to 0.
    picture.leastDecimals = fraction.find_last_of('0') + 1;
    picture.mostDecimals = fraction.size();
    picture.grouped = whole.find(',') != std::string_view::npos;
    picture.prefix = pattern.substr(0, first);
    picture.suffix = pattern.substr(end);
    return picture;
}

std::string Draw(Digits number, const Picture& picture)
{
    // Rounding comes before the whole part is read because a carry can lengthen it: 9.99 at one
    // decimal becomes 10.0.
    number.RoundToDecimals(static_cast<int>(picture.mostDecimals));
    std::string whole = fmt::format("{:0>{}}", number.wholePart(), picture.leastWhole);
    // Works from the right, so earlier insertions don't shift later positions: 1234567 becomes
    // 1234,567 and then 1,234,567. The strict comparison keeps a comma from leading a three-digit
    // number.
    for (std::size_t left = whole.size(); picture.grouped && left > kGroupSize;)
        whole.insert(left -= kGroupSize, 1, ',');
    const std::string fraction = fmt::format("{:0<{}}", number.fractionPart(), picture.leastDecimals);
    // The sign goes before the literal prefix, so -5 in "$0" reads "-$5".
    return fmt::format("{}{}{}{}{}{}", number.negative ? "-" : "", picture.prefix, whole, fraction.empty() ? "" : ".",
                       fraction, picture.suffix);
}

/// Writes each kind of value in one pattern.
struct PatternWriter {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(DateTime moment) const
    {
        return pattern.empty() ? moment.ToString() : moment.ToString(pattern);
    }
    std::string operator()(float number) const { return Real(number, kFloatDigits); }
    std::string operator()(double number) const { return Real(number, kDoubleDigits); }
    std::string operator()(const Decimal& number) const { return Exact(number.ToString()); }

    std::string operator()(const BigInteger& number) const
    {
        if (!IsLetterPattern(pattern, "Xx"))
            return Exact(number.ToString());
        // Keeps the low `bits` bits of the two's complement form, so a 32-bit -1 gives FFFFFFFF. A
        // value beyond 64 bits makes `ToLong` throw.
        const auto wrapped = static_cast<std::uint64_t>(number.ToLong()) & (~std::uint64_t{0} >> (64 - bits));
        return fmt::format(fmt::runtime(pattern.front() == 'X' ? "{:0{}X}" : "{:0{}x}"), wrapped, CountOf(pattern, 1));
    }

    std::string Exact(const std::string& plain) const
    {
        return pattern.empty() ? plain : Draw(Digits::FromPlainText(plain), ReadPicture(pattern));
    }

    std::string Real(double number, int significantDigits) const
    {
        // NaN and the infinities have no digits to draw, so they ignore the pattern.
        if (pattern.empty() || !std::isfinite(number))
            return GeneralText(number, significantDigits);
        return Draw(Digits::FromDouble(number, significantDigits), ReadPicture(pattern));
    }

    std::string_view pattern;
    int bits;
};

/// `placeholder` is what stands between the braces: "1:00".
std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArg> args, std::string_view format)
{
    // Only the first colon separates, so "0:HH:mm" passes on "HH:mm". Without a colon both cuts
    // fall at the end and the pattern is empty.
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const auto index = TryParseLong(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(args))
        ThrowBadFormat(format);
    return args[static_cast<std::size_t>(*index)].ToString(placeholder.substr(std::min(colon + 1, placeholder.size())));
}

}

std::string FormatArg::ToString(std::string_view pattern) const
{
    return std::visit(PatternWriter{pattern, bits}, value);
}

std::string FormatCompositeList(std::string_view format, std::span<const FormatArg> args)
{
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (format.substr(at + 1).starts_with(c)) {
            // A doubled brace is written once, and its twin is skipped.
            text += c;
            ++at;
        } else {
            const std::size_t close = format.find('}', at);
            // A lone '}' and an unclosed '{' are both errors.
            if (c == '}' || close == std::string_view::npos)
                ThrowBadFormat(format);
            text += FillPlaceholder(format.substr(at + 1, close - at - 1), args, format);
            // The loop's own increment then steps past the closing brace.
            at = close;
        }
    }
    return text;
}

}

/*
 * Checks the number types where built-in ones would overflow or lose digits. `BigInteger` is tried
 * around the 64-bit limits, `Decimal` for scale, rounding and its largest value, and the text
 * functions for forms that read back. Most cases compare text, because the number of decimals kept
 * is part of the result.
 */
#include "base/big_integer.h"
#include "base/decimal.h"
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bonko {
namespace {

constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
// This is 2^96 - 1, so one more no longer fits a `Decimal`.
constexpr const char* kDecimalMax = "79228162514264337593543950335";

TEST(BigInteger, CrossesTheSixtyFourBitBorderBothWays)
{
    EXPECT_EQ((BigInteger(kLongMax) + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((BigInteger(kLongMax) + 1 - 1).ToLong(), kLongMax);
    // The lowest 64-bit value has no positive twin: 2^63 is one above `kLongMax`, so plain 64-bit
    // division would overflow here.
    EXPECT_EQ((BigInteger(kLongMin) / -1).ToString(), "9223372036854775808");
    // Negating gives 2^63, which needs the wide form, and the product fits 64 bits again.
    EXPECT_EQ((-BigInteger(kLongMin) * -1).ToLong(), kLongMin);
    EXPECT_EQ((BigInteger::Pow(10, 40) / BigInteger::Pow(-10, 39)).ToInt(), -10);
    // The remainder takes the sign of the dividend, as with built-in integers.
    EXPECT_EQ((-BigInteger::Pow(10, 30) - 7) % 10, -7);
    EXPECT_LT(-BigInteger::Pow(10, 30), kLongMin);
    EXPECT_THROW((BigInteger(kLongMax) + 1).ToLong(), std::overflow_error);
    EXPECT_THROW(BigInteger(3'000'000'000).ToInt(), std::overflow_error);
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
}

TEST(BigInteger, ConvertsTextAndReals)
{
    EXPECT_EQ(BigInteger::Parse(" -0012 "), -12);
    for (const char* bad : {"", "-", "1.0", "0x10", "1 2", "--1"})
        EXPECT_FALSE(BigInteger::TryParse(bad)) << bad;
    EXPECT_EQ(BigInteger::FromDouble(-2.9), -2);
    EXPECT_EQ(BigInteger::FromDouble(-0x1p100), -BigInteger::Pow(2, 100));
    EXPECT_THROW(BigInteger::FromDouble(NAN), std::overflow_error);
    EXPECT_EQ(BigInteger::Pow(10, 30).ToFloat(), 1e30f);
    // Beyond the range of float, about 3.4e38, the result is infinite and nothing is thrown,
    // unlike in `ToInt` and `ToLong`.
    EXPECT_EQ((-BigInteger::Pow(10, 40)).ToFloat(), -INFINITY);
}

TEST(Decimal, ArithmeticKeepsItsScaleAndRoundsHalfToEven)
{
    // Sums keep the larger scale and products add both, so 1 and 2 decimals give -0.300. In the
    // last decimal place a tie goes to the even digit: 5 times 0.5 is 2.5 and gives 2, while 3
    // times 0.5 is 1.5 and gives 2 as well.
    const struct {
        const char* a;
        char op;
        const char* b;
        const char* result;
    } cases[] = {
        {"1.50", '+', "1", "2.50"},
        {"0.1", '-', "0.10", "0.00"},
        {"-1.5", '*', "0.20", "-0.300"},
        {"7", '/', "2", "3.5"},
        {"1.50", '/', "1", "1.50"},
        {"100", '/', "0.5", "200"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"-200", '/', "3", "-66.666666666666666666666666667"},
        {"0.0000000000000000000000000005", '*', "0.5", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000003", '*', "0.5", "0.0000000000000000000000000002"},
        {kDecimalMax, '+', "0.4", kDecimalMax},
    };
    for (const auto& c : cases) {
        const Decimal a = Decimal::Parse(c.a);
        const Decimal b = Decimal::Parse(c.b);
        const Decimal result = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
        EXPECT_EQ(result.ToString(), c.result) << c.a << c.op << c.b;
    }
    // Equality goes by value, so 1.50 equals 1.5 although their texts differ.
    EXPECT_EQ(Decimal(150, 2), Decimal(15, 1));
    // The largest value is odd, so the tie at .5 rounds up to the even 2^96 and overflows. The 0.4
    // in the table rounds down and fits.
    EXPECT_THROW(Decimal::Parse(kDecimalMax) + Decimal(5, 1), std::overflow_error);
    EXPECT_THROW(Decimal(1) / Decimal(0, 2), std::domain_error);
}

TEST(Decimal, RoundsToWholeNumbers)
{
    // Ties round to the even neighbour: 2.5 gives 2 but 7.5 gives 8. Comparing text also shows
    // that 4.00 loses its decimals and that -0.01 rounds to 0 without a minus sign.
    const struct {
        const char* value;
        int round, floor, ceiling, truncate;
    } cases[] = {{"2.5", 2, 2, 3, 2},
                 {"7.5", 8, 7, 8, 7},
                 {"-3.5", -4, -4, -3, -3},
                 {"-0.01", 0, -1, 0, 0},
                 {"4.00", 4, 4, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Decimal value = Decimal::Parse(c.value);
        EXPECT_EQ(value.Round().ToString(), std::to_string(c.round));
        EXPECT_EQ(value.Floor().ToString(), std::to_string(c.floor));
        EXPECT_EQ(value.Ceiling().ToString(), std::to_string(c.ceiling));
        EXPECT_EQ(value.ToInt(), c.truncate);
    }
}

TEST(Decimal, ConvertsTextAndReals)
{
    EXPECT_EQ(Decimal(kLongMin).ToLong(), kLongMin);
    EXPECT_EQ(Decimal::FromFloat(0.1f).ToString(), "0.1");
    // A float brings seven significant digits along, and the rest become zeros.
    EXPECT_EQ(Decimal::FromFloat(-123456789.f).ToString(), "-123456800");
    // Too small for 28 decimals, so it ends as zero, while a value that is too large throws.
    EXPECT_EQ(Decimal::FromFloat(1e-35f).ToString(), "0");
    EXPECT_EQ(Decimal::Parse("-.1").ToFloat(), -0.1f);
    EXPECT_THROW(Decimal::FromFloat(1e29f), std::overflow_error);
    EXPECT_THROW(Decimal::FromFloat(NAN), std::overflow_error);
    for (const char* bad : {"", ".", "1.2.3", "1e3", "1.-2", "79228162514264337593543950336"})
        EXPECT_FALSE(Decimal::TryParse(bad)) << bad;
}

TEST(NumberText, GeneralTextSwitchesToAnExponentAtBothEndsAndReadsBack)
{
    // Plain digits reach up to 15 places and down to 0.0001. Beyond either end an exponent of at
    // least two digits takes over, so 1e15 gives 1E+15.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-2.5, "-2.5"},
        {1200, "1200"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {0.0001, "0.0001"},
        {1.5e-5, "1.5E-05"},
        {-1e100, "-1E+100"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(GeneralText(value), text);
        EXPECT_EQ(TryParseDouble(text), value);
    }
    EXPECT_EQ(GeneralText(0.1f), "0.1");
    // Widened to double, the same float shows its binary error within 15 digits.
    EXPECT_EQ(GeneralText(double{0.1f}), "0.100000001490116");
    EXPECT_EQ(TryParseLong("-9223372036854775808"), kLongMin);
    for (const char* bad : {"", "-", "inf", "1,5", "+-1", "2x"})
        EXPECT_FALSE(TryParseDouble(bad) || TryParseLong(bad)) << bad;
}

}
}

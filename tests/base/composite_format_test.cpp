/*
 * Checks the text that `FormatComposite` makes from a pattern and its arguments, first through a
 * table of single values, then with repeated indexes, and last with patterns that must throw.
 */
#include "base/composite_format.h"

#include <gtest/gtest.h>

namespace bonko {
namespace {

TEST(CompositeFormat, WritesEachPattern)
{
    // Halves round away from zero, so 2.5 gives 3 and -0.5 gives -1, while -0.4 gives 0 without a
    // sign. Floats round by their short decimal text: 1.005f is stored slightly below 1.005, yet
    // gives 1.01.
    const struct {
        const char* format;
        FormatArg value;
        const char* text;
    } cases[] = {
        {"{{{0}}}", "a", "{a}"},
        {"{0}", Decimal(150, 2), "1.50"},
        {"{0}", 0.1f, "0.1"},
        {"{0:00}", 5, "05"},
        {"{0:00}", -5, "-05"},
        {"{0:00}", 100, "100"},
        {"{0:0}%", 2.5f, "3%"},
        {"{0:0}", -0.5, "-1"},
        {"{0:0}", -0.4, "0"},
        {"{0:0.}", 59.9f, "60"},
        {"{0:0.0}", 0.004f, "0.0"},
        {"{0:0.00}", 0.045, "0.05"},
        {"{0:0.##}", 1.005f, "1.01"},
        {"{0:0.##}", 3.f, "3"},
        {"{0:0.#######}", 0.1234567891f, "0.1234568"},
        {"{0:#,##0.##}", 999999.999, "1,000,000"},
        {"{0:#,##0.##}", Decimal(-123456, 3), "-123.46"},
        {"{0:#,##0.##}", BigInteger::Pow(10, 21), "1,000,000,000,000,000,000,000"},
        {"{0:D2}", 7, "07"},
        {"{0:N1}", 1234, "1,234.0"},
        {"{0:X}", 255, "FF"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:HH:mm}", DateTime(2024, 3, 5, 14, 7, 9), "14:07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatComposite(c.format, c.value), c.text) << c.format;
    EXPECT_EQ(FormatComposite("{1}{0}{1}", 1, std::string("-")), "-1-");
}

TEST(CompositeFormat, RefusesBadFormats)
{
    // "{1}" is well formed but asks for a second argument, and only one is passed.
    for (const char* bad : {"{1}", "{-1}", "{}", "{0", "0}", "{a}", "{0:Q}"})
        EXPECT_THROW(FormatComposite(bad, 1), std::invalid_argument) << bad;
}

}
}

/*
 * Pins down the exact results of rounding, number and date formatting, weighted choice, shuffling
 * and frame rate selection. Most tests walk a table of inputs and expected values, so a new edge
 * case is usually one more entry. Some replace shared state first, such as the calendar's clock or
 * the random generator, to make the outcome predictable.
 */
#include "base/calendar.h"
#include "engine/core/application.h"
#include "framework/util/big_integer_extension.h"
#include "framework/util/date_time_extension.h"
#include "framework/util/frame_rate_optimizer.h"
#include "framework/util/list_extension.h"
#include "framework/util/random_extension.h"
#include "framework/util/vorlan_format.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using namespace BigIntegerExtension;
using namespace VorlanFormat;

using NumberTest = EngineTest;

// The product is cut to one decimal digit before rounding: 201 x 0.05 is 10.05, seen as 10.0, so
// even the ceiling is 10. Signs are set aside meanwhile, so -10.5 floors to -10 and ceils to -11,
// towards and away from zero.
TEST_F(NumberTest, RoundingSeesOneDecimalDigitOfTheMagnitude)
{
    const struct {
        int number;
        const char* factor;
        std::array<int, 3> roundFloorCeil;
    } cases[] = {
        {7, "1.5", {11, 10, 11}},    {7, "1.3", {9, 9, 10}},       {3, "0.1", {0, 0, 1}},   {8, "0.125", {1, 1, 1}},
        {201, "0.05", {10, 10, 10}}, {-7, "1.5", {-11, -10, -11}}, {3, "-0.1", {0, 0, -1}},
    };
    for (const auto& [number, text, expected] : cases) {
        const Decimal factor = Decimal::Parse(text);
        const std::array results{MultiplyRound(number, factor).ToInt(), MultiplyFloor(number, factor).ToInt(),
                                 MultiplyCeil(number, factor).ToInt()};
        EXPECT_EQ(results, expected) << number << " x " << text;
    }

    const BigInteger four = 4;
    // 25 with one decimal place, that is 2.5. Below, 11 / 2.5 = 4.4 rounds to 4 and ceils to 5.
    const Decimal twoAndAHalf(25, 1);
    EXPECT_EQ(DivideRound(10, four).ToInt(), 3);
    EXPECT_EQ(DivideFloor(11, four).ToInt(), 2);
    EXPECT_EQ(DivideCeil(9, four).ToInt(), 3);
    EXPECT_EQ(DivideRound(11, twoAndAHalf).ToInt(), 4);
    EXPECT_EQ(DivideFloor(12, twoAndAHalf).ToInt(), 4);
    EXPECT_EQ(DivideCeil(11, twoAndAHalf).ToInt(), 5);
    EXPECT_THROW(DivideRound(1, Decimal()), std::domain_error);

    // -1 / 200 is -0.005: the integer part must keep the minus although it is zero, and the
    // decimal part its leading zeros.
    const NumberParts small = Divide(-1, BigInteger(200), 4);
    EXPECT_EQ(small.integerPart + "." + small.decimalPart, "-0.005");
}

TEST_F(NumberTest, AbbreviationsAreCutAndTheirSuffixesStack)
{
    // Digits are cut, not rounded, so 1550 gives 1.5K. Beyond 999T the suffixes multiply: 2.5KTT
    // is 2.5 x 10^3 x 10^12 x 10^12. Negative numbers stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"999", "999"},
        {"1000", "1K"},
        {"1550", "1.5K"},
        {"999999", "999.9K"},
        {"12345678", "12.3M"},
        {"1000000000", "1B"},
        {"999999999999999", "999.9T"},
        {"1500000000000000", "1.5KT"},
        {"1000000000000000000", "1MT"},
        {"2500000000000000000000000000", "2.5KTT"},
        {"-5000", "-5000"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Abbreviated(BigInteger::Parse(number)), text);
}

TEST_F(NumberTest, TimesDatesAndMoneyAreWrittenAndReadExactly)
{
    const DateTime moment(2024, 3, 5, 14, 7, 9);
    // Without an hour field the minutes run past 59, so 6000 seconds become 100:00. A decimal
    // keeps its trailing zero.
    const std::pair<std::string, const char*> cases[] = {
        {FormatTime("mm:ss", 59), "00:59"},
        {FormatTime("mm:ss", 6000), "100:00"},
        {FormatTime("hh:mm:ss", 3661), "01:01:01"},
        {DateTimeToString(moment, DateTimeFormat::DateAndTime), "05-03-2024 14:07:09"},
        {DateTimeToString(moment, DateTimeFormat::OnlyTime), "14:07:09"},
        {FormatMoney(0.1234567891f), "0.1234568"},
        {FormatMoney(1000000), "1000000"},
        {FloatToString(StringToFloat("2.5")), "2.5"},
        {DecimalToString(StringToDecimal("1.50")), "1.50"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    // Patterns are case-sensitive, and a date needs two-digit days and months.
    EXPECT_ANY_THROW(FormatTime("HH:mm:ss", 1));
    EXPECT_ANY_THROW(StringToDateTime("5-3-2024", DateTimeFormat::OnlyDate));
    // The second parser runs only because the first gives nothing; 1e99 is a valid number but too
    // large for a float.
    EXPECT_FALSE(TryStringToDecimal("many") || TryStringToFloat("1e99"));
    EXPECT_EQ(log.TakeErrors(), 2);
}

TEST_F(NumberTest, DaysEndAtMidnightAndWeeksOnTheirLastDay)
{
    using namespace DateTimeExtension;
    const DateTime sunday(2024, 3, 10);
    // Fixes the current moment at midnight, so one minute earlier is yesterday and 23.9 hours
    // later is still today.
    Calendar::Drive([=] { return sunday; });
    EXPECT_FALSE(IsToday(sunday.AddMinutes(-1)));
    EXPECT_TRUE(IsToday(sunday.AddHours(23.9)));
    EXPECT_TRUE(IsToday("10-03-2024"));
    Calendar::Drive({});

    // With weeks starting on Monday, this Sunday closes the week of 4 March; with weeks starting
    // on Sunday it opens its own. The five hours are dropped either way.
    EXPECT_EQ(GetStartOfWeek(sunday.AddHours(5), DayOfWeek::Monday), DateTime(2024, 3, 4));
    EXPECT_EQ(GetStartOfWeek(sunday.AddHours(5), DayOfWeek::Sunday), sunday);
    // 1 January 2024 is a Monday, yet week 2 starts on the 7th: weeks turn on Sunday and the short
    // first one counts.
    EXPECT_EQ(GetWeekOfYear(DateTime(2024, 1, 6)), 1);
    EXPECT_EQ(GetWeekOfYear(DateTime(2024, 1, 7)), 2);
}

TEST_F(NumberTest, AWeightedChoiceTakesTheFirstTotalStrictlyAboveOneDraw)
{
    using namespace RandomExtension;
    // The same seed gives the same first number, so this is the draw that each `choose` call meets
    // after resetting the shared generator.
    const float draw = RandomGenerator(5).Range(0.0f, 100.0f);
    const auto choose = [](const auto& table) {
        Random() = RandomGenerator(5);
        return RandomFromBangTiLe(table);
    };
    // Totals build up in the listed order. Sorted by key, "a" would come first and win with its
    // 100.
    EXPECT_EQ(choose(RateTable<std::string>{{"z", draw + 0.01f}, {"a", 100}}), "z");
    // A total equal to the draw does not win, so the choice passes to the next entry. When no
    // total exceeds the draw, the int table answers -1.
    EXPECT_EQ(choose(RateTable<std::string>{{"z", draw}, {"a", 0.01f}}), "a");
    EXPECT_EQ(choose(RateTable<int>{{1, draw / 2}}), -1);
    using Nested = RateTable<std::string, std::map<std::string, float>>;
    EXPECT_EQ(choose(Nested{{"z", {{"ti_le", 0}}}, {"a", {{"ti_le", 101}}}}), "a");
    EXPECT_THROW(choose(Nested{{"z", {}}}), std::out_of_range);
}

TEST_F(NumberTest, TheShuffleKeepsEveryElementAndReachesEveryOrder)
{
    std::set<std::string> orders;
    // With six equally likely orders, 200 rounds miss one with a chance far below one in a
    // trillion. A lost or doubled letter would show up as an extra entry in the set.
    for (int round = 0; round < 200; ++round) {
        std::string letters = "abc";
        ListExtension::RandomIndex(letters);
        orders.insert(letters);
    }
    EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST_F(NumberTest, TheFrameRateIsTheStandardOneNearestTheDisplays)
{
    // Up to 3 above a standard rate still drops to it, as 63 to 60 and 143 to 140, while 64 goes
    // up to 75. A rate of zero expects 244 and one logged error.
    const std::pair<int, int> cases[] = {{24, 30},   {59, 60},   {63, 60},   {64, 75}, {143, 140},
                                         {144, 144}, {243, 240}, {244, 244}, {0, 244}};
    for (const auto& [refreshRate, target] : cases) {
        FrameRateOptimizer::Optimize(refreshRate);
        EXPECT_EQ(Application::targetFrameRate(), target) << refreshRate;
    }
    EXPECT_EQ(log.TakeErrors("Refresh Rate is zero"), 1);
}

}
}

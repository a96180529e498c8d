/*
 * Checks the mode's small helpers for geometry, numbers, text, arrays, enumerations, guarded calls
 * and logging. Most tests run a table of named cases, with SCOPED_TRACE putting the case's name
 * into a failure. Two settings are shared beyond a single call: the random seed, which tests set
 * before they draw, and the length of a year, which its test puts back to 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

#include "base/log.h"
#include "modes/hide_and_seek/array_utils.h"
#include "modes/hide_and_seek/game_config.h"
#include "modes/hide_and_seek/safe_invoke.h"
#include "modes/hide_and_seek/string_util.h"
#include "modes/hide_and_seek/utils.h"

namespace bonko::HideAndSeek {
namespace {

using Utils::LineIntersection::FindIntersection;

TEST(HideAndSeekLineIntersection, FindsCrossingsAndRefusesParallelsAndOutsiders)
{
    struct Case {
        const char* name;
        Vec2 a, b;
        // Both ends of the second segment, as (x, y) and (z, w).
        Vec4 other;
        // When true, a crossing counts only if it lies on both segments. The lines through (0,
        // 0)-(1, 1) and (0, 10)-(10, 0) meet at (5, 5), past the end of the first, so they give a
        // point only when this is false.
        bool inside;
        std::optional<Vec2> expected;
    };
    const Case cases[] = {
        {"diagonals", {0, 0}, {4, 4}, {0, 4, 4, 0}, true, Vec2{2, 2}},
        {"into a vertical edge", {50, 50}, {150, 20}, {100, 0, 100, 100}, true, Vec2{100, 35}},
        {"from a vertical line", {3, -5}, {3, 5}, {0, 0, 10, 10}, true, Vec2{3, 3}},
        {"into a horizontal edge", {50, 50}, {70, 150}, {0, 100, 200, 100}, true, Vec2{60, 100}},
        {"parallel", {0, 0}, {4, 4}, {0, 1, 4, 5}, false, std::nullopt},
        {"both vertical", {1, 0}, {1, 4}, {1, 2, 1, 8}, false, std::nullopt},
        {"crossing beyond the segments", {0, 0}, {1, 1}, {0, 10, 10, 0}, true, std::nullopt},
        {"beyond, not checked", {0, 0}, {1, 1}, {0, 10, 10, 0}, false, Vec2{5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto point = FindIntersection(c.a, c.b, c.other.x, c.other.y, c.other.z, c.other.w, c.inside, 0.01f);
        // Has to stop the test on a mismatch, since `expected` is dereferenced below whenever
        // there is a point.
        ASSERT_EQ(point.has_value(), c.expected.has_value());
        if (point) {
            EXPECT_NEAR(point->x, c.expected->x, 1e-3);
            EXPECT_NEAR(point->y, c.expected->y, 1e-3);
        }
    }
}

TEST(HideAndSeekMathUtil, AnglesSignsSplitsAndTheSharedRandom)
{
    using namespace Utilities::MathUtil;
    // The angle is taken in the ground plane, from x and z; the height of 7 plays no part.
    EXPECT_FLOAT_EQ(GetAngle(Vec3(0, 7, 1), Vec3(0, 0, 0)), 90);
    EXPECT_FLOAT_EQ(GetAngle(Vec2(-1, 0), Vec2(0, 0)), 180);
    // Zero counts as positive, so the result is never 0 here.
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Sign(-0.1f), -1);
    // Empty pieces are kept, also the one after a trailing separator.
    EXPECT_EQ(Utils::StringUtil::Split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));

    InitSeed(7);
    // Both start outside the range on the far side, so the first draw replaces them.
    float smallest = 2, largest = -1;
    for (int draw = 0; draw < 2000; ++draw) {
        const float value = RandomSystem(0.0f, 1.0f);
        smallest = std::min(smallest, value), largest = std::max(largest, value);
    }
    EXPECT_GE(smallest, 0);
    EXPECT_LT(largest, 1.0001f);
    // Shows that the draws spread up to the top of the range, which the two bounds alone would
    // not.
    EXPECT_GT(largest, 0.99f);
}

TEST(HideAndSeekMathUtil, TimesCountsAndHexadecimalAsTheyShow)
{
    using namespace Utilities::MathUtil;
    struct Case {
        const char* name;
        // A callable rather than a finished string, so the helper runs inside the loop, under the
        // trace of its own case.
        std::function<std::string()> text;
        std::string expected;
    };
    // 90061.7 seconds are 86400 + 3600 + 60 + 1 with the fraction dropped, and days appear only
    // once there is a whole one. LongToString keeps three figures by cutting: 12345 gives 12.3k,
    // and 999999 stays 999k instead of turning into 1000k. Past billions there is no larger unit,
    // so the whole part simply grows, as in 1234b.
    const Case cases[] = {
        {"hours", [] { return SecondsToHours(3725); }, "1h 2m 5s"},
        {"days", [] { return SecondsToHours(90061.7); }, "1d 1h 1m 1s"},
        {"a whole day", [] { return SecondsToHours(86400); }, "1d 0h 0m 0s"},
        {"a negative span", [] { return SecondsToHours(-5); }, "0h 0m 0s"},
        {"minutes past the hour", [] { return SecondsToMinutes(3665); }, "61 min 5 s"},
        {"under a minute", [] { return SecondsToMinutes(59.9); }, "0 min 59 s"},
        {"decimals", [] { return FloatToString(3.14159f, 2); }, "3.14"},
        {"padded decimals", [] { return FloatToString(7, 3); }, "7.000"},
        {"no decimals", [] { return FloatToString(-3.25f, -1); }, "-3"},
        {"small count", [] { return LongToString(999); }, "999"},
        {"a thousand", [] { return LongToString(1000); }, "1k"},
        {"thousands", [] { return LongToString(1234); }, "1.23k"},
        {"tens of thousands", [] { return LongToString(12345); }, "12.3k"},
        {"figures dropped, not rounded", [] { return LongToString(999999); }, "999k"},
        {"millions", [] { return LongToString(1'500'000); }, "1.5m"},
        {"beyond billions", [] { return LongToString(1'234'567'890'123); }, "1234b"},
        {"negative", [] { return LongToString(-1234); }, "-1.23k"},
        {"prefix and suffix", [] { return LongToString(5000, "$", " coins"); }, "$5k coins"},
        {"hexadecimal", [] { return IntToHex(255); }, "FF"},
        {"negative hexadecimal", [] { return IntToHex(-1); }, "FFFFFFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text(), c.expected);
    }

    EXPECT_EQ(HexToInt("ff"), 255);
    // Negative numbers go through their 32-bit two's complement form, FFFE1DC0 here, and must come
    // back with their sign.
    EXPECT_EQ(HexToInt(IntToHex(-123456)), -123456);
    // Refused are no digits, a letter past F, a sign, a prefix, and nine digits, which would need
    // more than 32 bits.
    for (const char* bad : {"", "1G", "-1", "0x1", "123456789"})
        EXPECT_THROW(HexToInt(bad), std::invalid_argument) << bad;
    EXPECT_EQ(IntToLong(-7), -7);
}

TEST(HideAndSeekMathUtil, LerpsYearsTurnsAndRandomRangesKeepTheirBounds)
{
    using namespace Utilities::MathUtil;
    // 5.5 loses its fraction.
    EXPECT_EQ(Lerp(0, 10, 0.55f), 5);
    EXPECT_EQ(Lerp(10, 0, 0.25f), 7) << "the fraction of the result is dropped";
    // A fraction outside 0 to 1 is clamped, so the result stays between the two ends.
    EXPECT_EQ(Lerp(0, 10, 2), 10);
    EXPECT_EQ(Lerp(0, 10, -1), 0);
    EXPECT_EQ(HoursToSeconds(1.5), 5400);

    // The length of a year is shared state that starts at 0. Until it is set, the conversions
    // answer 0 instead of dividing by it.
    EXPECT_EQ(SecToYears(100), 0) << "no length of year yet";
    EXPECT_EQ(SecToMos(100), 0);
    // 365 days of 86400 seconds, so the 15768000 below are half a year, or 6 months.
    SetSecPerYear(31'536'000);
    EXPECT_EQ(YearsToSec(2), 63'072'000);
    EXPECT_DOUBLE_EQ(SecToYears(15'768'000), 0.5);
    EXPECT_DOUBLE_EQ(SecToMos(15'768'000), 6);
    // The setting outlives this test, and the checks for an unset year need 0 again if the test is
    // repeated in the same process.
    SetSecPerYear(0);

    // The first argument is the pivot: (2, 1) lies one to the right of (1, 1), and a quarter turn
    // anticlockwise puts it one above.
    const Vec2 turned = RotateAround({1, 1}, {2, 1}, 90);
    EXPECT_NEAR(turned.x, 1, 1e-5);
    EXPECT_NEAR(turned.y, 2, 1e-5);

    InitSeed(3);
    std::set<int> system, engine, signs;
    for (int draw = 0; draw < 500; ++draw) {
        system.insert(RandomSystem(3, 5));
        engine.insert(Random(1, 2));
        signs.insert(RandomSign());
        const float value = Random(0.0f, 1.0f);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 1.0001f);
    }
    // Comparing whole sets shows both that each value came up and that nothing outside the range
    // did.
    EXPECT_EQ(system, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(engine, (std::set<int>{1, 2})) << "the upper end is included";
    EXPECT_EQ(signs, (std::set<int>{-1, 1}));
}

TEST(HideAndSeekStringUtil, CutsMarkersCapitalsBracketsAndBubbles)
{
    using namespace Utils::StringUtil;
    struct Case {
        const char* name;
        std::function<std::string()> text;
        std::string expected;
    };
    // The last case captures this by reference, so it has to live as long as the table.
    const std::string_view pieces[] = {"a", "", "bc"};
    // The limit of SplitStringByMaxChars does not include the dots, but a bubble's line limit
    // does: "the qui" and "..." make exactly 10. Words move to the next line whole, unless one is
    // longer than a line; twelve letters at 5 a line break into 5, 5 and 2. The end marker is
    // looked for only after the start marker, so the leading "]" in "]a[b]c" is passed over.
    const Case cases[] = {
        {"longer than the limit", [] { return SplitStringByMaxChars("hello", 3); }, "hel..."},
        {"at the limit", [] { return SplitStringByMaxChars("hello", 5); }, "hello"},
        {"characters, not bytes", [] { return SplitStringByMaxChars("h\u00e9llo", 2); }, "h\u00e9..."},
        {"empty", [] { return SplitStringByMaxChars("", 2); }, ""},
        {"negative limit", [] { return SplitStringByMaxChars("abc", -1); }, "..."},
        {"between markers", [] { return SplitStringByStartEnd("]a[b]c", "[", "]"); }, "b"},
        {"no start", [] { return SplitStringByStartEnd("abc]", "[", "]"); }, ""},
        {"no end", [] { return SplitStringByStartEnd("a[bc", "[", "]"); }, ""},
        {"upper first", [] { return UppercaseFirstLetter("hELLO"); }, "Hello"},
        {"upper empty", [] { return UppercaseFirstLetter(""); }, ""},
        {"lower first", [] { return LowercaseFirstLetter("HELLO"); }, "hELLO"},
        {"lower empty", [] { return LowercaseFirstLetter(""); }, ""},
        {"markup shown", [] { return ReplaceHtmlTags("<b>1</b>"); }, "\u3008b\u30091\u3008/b\u3009"},
        {"wrapped", [] { return PrepareTextForBubble("the quick brown fox", 2, 10, "..."); }, "the quick\nbrown fox"},
        {"cut", [] { return PrepareTextForBubble("the quick brown fox", 1, 10, "..."); }, "the qui..."},
        {"long word broken", [] { return PrepareTextForBubble("abcdefghijkl", 3, 5, "~"); }, "abcde\nfghij\nkl"},
        {"spaces collapse", [] { return PrepareTextForBubble("  a   b ", 1, 5, "~"); }, "a b"},
        {"no lines", [] { return PrepareTextForBubble("abc", 0, 5, "~"); }, ""},
        {"empty bubble", [] { return PrepareTextForBubble("", 2, 5, "~"); }, ""},
        {"concatenated", [&] { return Concat(pieces); }, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text(), c.expected);
    }
}

TEST(HideAndSeekArrayUtils, GrowAndShrinkOnlyWhereAsked)
{
    using namespace Utils::ArrayUtils;
    struct Case {
        const char* name;
        std::vector<int> start;
        // Edits the array in place and returns whether it changed; Add and AddRange report nothing
        // themselves, so their cases supply `true`.
        std::function<bool(std::vector<int>&)> change;
        bool changed;
        std::vector<int> expected;
    };
    const std::vector<int> seven = {7}, sevenEight = {7, 8};
    // For AddRange the count decides how much the array grows: a range that is too short is filled
    // up with 0, and surplus values are ignored.
    const Case cases[] = {
        {"add", {1}, [](auto& a) { return Add(a, 5), true; }, true, {1, 5}},
        {"add a range", {1}, [&](auto& a) { return AddRange<int>(a, 2, sevenEight), true; }, true, {1, 7, 8}},
        {"range short of the count", {1}, [&](auto& a) { return AddRange<int>(a, 2, seven), true; }, true, {1, 7, 0}},
        {"range past the count", {1}, [&](auto& a) { return AddRange<int>(a, 1, sevenEight), true; }, true, {1, 7}},
        {"remove the first equal", {1, 2, 3, 2}, [](auto& a) { return Remove(a, 2); }, true, {1, 3, 2}},
        {"remove what is not there", {1, 2}, [](auto& a) { return Remove(a, 9); }, false, {1, 2}},
        {"remove at", {1, 2, 3}, [](auto& a) { return RemoveAt(a, 0); }, true, {2, 3}},
        {"remove past the end", {1, 2, 3}, [](auto& a) { return RemoveAt(a, 3); }, false, {1, 2, 3}},
        {"remove from empty", {}, [](auto& a) { return RemoveAt(a, 0); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the table is const and the change works in place.
        std::vector<int> array = c.start;
        EXPECT_EQ(c.change(array), c.changed);
        EXPECT_EQ(array, c.expected);
    }
}

TEST(HideAndSeekEnumUtils, CountsValuesAndParsesNamesOrNumbers)
{
    using namespace Utils::EnumUtils;
    using Config::GameParam;
    EXPECT_EQ(GetCount<GameParam>(), 13u);
    // A type that is no enumeration still compiles and counts as empty.
    EXPECT_EQ(GetCount<int>(), 0u) << "no enumeration";
    const auto values = GetValues<GameParam>();
    ASSERT_EQ(values.size(), 13u);
    EXPECT_EQ(values.front(), GameParam::Speed);
    EXPECT_EQ(values.back(), GameParam::RescueReloadDuration);

    struct Case {
        const char* text;
        // `parsed` is what Parse gives, with nothing meaning that it throws; `defined` is what
        // TryParse gives. They part on numbers without an enumerator: Parse turns "40" into
        // GameParam{40}, while TryParse returns nothing. Names must match in case, and a number
        // must fill the whole text, so "3x" fails in both.
        std::optional<GameParam> parsed, defined;
    };
    const Case cases[] = {
        {"EnemySpeed", GameParam::EnemySpeed, GameParam::EnemySpeed},
        {"12", GameParam::RescueReloadDuration, GameParam::RescueReloadDuration},
        {"40", GameParam{40}, std::nullopt},
        {"-1", GameParam{-1}, std::nullopt},
        {"enemyspeed", std::nullopt, std::nullopt},
        {"3x", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.parsed)
            EXPECT_EQ(Parse<GameParam>(c.text), *c.parsed);
        else
            EXPECT_THROW(Parse<GameParam>(c.text), std::invalid_argument);
        EXPECT_EQ(TryParse<GameParam>(c.text), c.defined);
    }
}

TEST(HideAndSeekSafeInvoke, CallsOnlyWhatIsSetAndHandsOnWhatItThrows)
{
    using ActionExtentions::OnException;
    using ActionExtentions::SafeInvoke;
    std::function<void(int, int)> add;
    int sum = 0;
    // Calling an empty std::function directly would throw std::bad_function_call.
    SafeInvoke(add, 1, 2);
    EXPECT_EQ(sum, 0) << "nothing set";
    add = [&](int a, int b) { sum += a + b; };
    SafeInvoke(add, 1, 2);
    EXPECT_EQ(sum, 3);

    const std::function<void()> fail = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(SafeInvoke(fail), std::runtime_error);
    // An empty handler counts as none, so the exception still reaches the caller instead of being
    // lost.
    EXPECT_THROW(SafeInvoke(fail, OnException{}), std::runtime_error) << "no handler to hand it to";
    std::string caught;
    // With a handler set, SafeInvoke returns normally. The handler gets an exception_ptr, which
    // has to be rethrown to read its message.
    SafeInvoke(fail, OnException{[&](std::exception_ptr error) {
                   try {
                       std::rethrow_exception(error);
                   } catch (const std::exception& e) {
                       caught = e.what();
                   }
               }});
    EXPECT_EQ(caught, "boom");

    std::vector<std::string> lines;
    {
        // The sink lives only in this block, so later log lines are not collected; `lines` is
        // declared outside to outlast it.
        LogSink sink([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Info)
                lines.emplace_back(line);
        });
        // Both `%` and braces mean something to formatters, so this text would come out changed or
        // fail if it were used as a format string.
        Utils::Log::Info("50% {of} it");
    }
    // Has to stop the test when nothing was logged, before lines[0] is read.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("50% {of} it"), std::string::npos) << "written as it stands";
}

}
}

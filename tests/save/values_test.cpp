/*
 * Checks what a save node gives back when it is read as another kind than it was written. Numbers
 * convert between kinds, dates and times are kept as text, and lists of values are searched and
 * thinned by comparing each child in the kind asked for. Most checks build on the nodes left by
 * the lines before them, so their order matters.
 */
#include "base/calendar.h"
#include "base/composite_format.h"
#include "memory_storage.h"

namespace bonko {
namespace {

/// The node as an int, float, long, decimal, bool and big integer; "!" where that overflows.
std::string ReadEveryWay(const SGNode& node)
{
    // The order fixes the columns of the expected texts below. The calls are wrapped so that each
    // runs inside the try block, and one overflow costs just its own column.
    const std::function<FormatArg()> getters[] = {
        [&] { return node.GetInt(); },     [&] { return node.GetFloat(); }, [&] { return node.GetLong(); },
        [&] { return node.GetDecimal(); }, [&] { return node.GetBool(); },  [&] { return node.GetBigInt(); },
    };
    std::vector<std::string> texts;
    for (const auto& get : getters) {
        try {
            texts.push_back(get().ToString());
        } catch (const std::overflow_error&) {
            texts.push_back("!");
        }
    }
    return fmt::format("{}", fmt::join(texts, " "));
}

TEST_F(TreeTest, NumbersConvertBetweenKinds)
{
    const SGNode node = db["n"];
    // Floats truncate and infinity clamps for int and long, while decimal and big integer
    // overflow. A long keeps its low 32 bits as an int: 4294967303 is 2^32 + 7 and reads as 7. Its
    // bool looks at the whole number, so 2^32 is True though its int is 0. A decimal beyond int
    // overflows as int and as bool alike.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { node.SetBool(true); }, "1 1 1 1 True 1"},
        {[&] { node.SetInt(-5); }, "-5 -5 -5 -5 True -5"},
        {[&] { node.SetFloat(-0.9f); }, "0 -0.9 0 -0.9 False 0"},
        {[&] { node.SetFloat(INFINITY); }, "2147483647 Infinity 9223372036854775807 ! True !"},
        {[&] { node.SetFloat(NAN); }, "0 NaN 0 ! False !"},
        {[&] { node.SetLong(4294967303); }, "7 4.294967E+09 4294967303 4294967303 True 4294967303"},
        {[&] { node.SetLong(4294967296); }, "0 4.294967E+09 4294967296 4294967296 True 4294967296"},
        {[&] { node.SetDecimal(Decimal(50, 2)); }, "0 0.5 0 0.50 False 0"},
        {[&] { node.SetDecimal(3'000'000'000); }, "! 3E+09 3000000000 3000000000 ! 3000000000"},
        {[&] { node.SetBigInt(BigInteger::Pow(10, 30)); }, "! 1E+30 ! ! ! 1000000000000000000000000000000"},
    };
    for (const auto& [set, expected] : cases) {
        set();
        EXPECT_EQ(ReadEveryWay(node), expected);
    }
}

TEST_F(TreeTest, ReadingTheWrongKindThrows)
{
    // Text is not parsed as a number, even when it holds digits.
    db["text"].SetString("7");
    db["object"]["number"].SetLong(5);
    EXPECT_THROW_MESSAGE(db["text"].GetInt(), "Node value is not number");
    EXPECT_THROW_MESSAGE(db["object"].GetInt(), "Node value is not primitive");
    EXPECT_THROW_MESSAGE(db["object"].GetString(), "Node value is not string");
    // Dates are kept as strings, hence the complaint about a string when a number is read as a
    // date.
    EXPECT_THROW_MESSAGE(db["object"]["number"].GetDate(), "Node value is not string");
    EXPECT_THROW_MESSAGE(db["text"].GetDateTime(), "String was not recognized as a valid DateTime.");
}

TEST_F(TreeTest, DatesAndTimesReadEachOther)
{
    const DateTime moment(2024, 3, 5, 14, 7, 9);
    const SGNode node = db["when"];
    // A node without a value returns the given default as it is, with its time of day.
    EXPECT_EQ(node.GetDate(moment), moment);

    node.SetDateTime(moment);
    EXPECT_EQ(node.GetString(), "05-03-2024 14:07:09");
    EXPECT_EQ(node.GetDate(), moment.date());
    node.SetDate(moment);
    EXPECT_EQ(node.GetTime(), moment.date());

    // A stored time has no day, so reading it as a DateTime takes the day from the calendar, which
    // is fixed here to make the result known.
    Calendar::Drive([] { return DateTime(2030, 1, 15, 12); });
    node.SetTime(moment);
    EXPECT_EQ(node.GetDateTime(), DateTime(2030, 1, 15, 14, 7, 9));
    // Times compare by whole seconds: half a second more is still equal, one second is not.
    EXPECT_TRUE(node.EqualsTime(moment.AddSeconds(0.5)));
    EXPECT_FALSE(node.EqualsTime(moment.AddSeconds(1)));
    // Drive is static, so the fixed moment would otherwise outlast this check.
    Calendar::Drive(nullptr);
}

TEST_F(TreeTest, AListOfValuesIsSearchedAndThinnedByValue)
{
    const SGNode texts = db["texts"];
    texts.AddChildValueRange(std::vector<std::string>{"a", "b", "b"});
    // One call removes one match. The first "b", key 1, goes and the second stays.
    EXPECT_TRUE(texts.DeleteChildValue("b") && texts.HasChildValue("b"));
    EXPECT_THROW_MESSAGE(texts.HasChildValue(5), "Node value is not number");
    EXPECT_EQ(texts.AddChildValue(true).NodeType(), NodeType::Int);
    // The child holding true has key 3 and sits in the slot of the deleted key 1, hence 0, 3, 2.
    EXPECT_EQ(Keys(texts), "032");
    EXPECT_FALSE(texts.DeleteChildValue("z"));
    // Children of another kind are passed over here, whereas HasChildValue above throws on them;
    // the stored true survives.
    EXPECT_EQ(texts.DeleteAllChildValue<std::string>([](const std::string&) { return true; }), 2);

    const SGNode numbers = db["numbers"];
    numbers.AddChildValueRange({5, std::int64_t{20}, 30.f, Decimal(15, 1)});
    // Floats match within a small tolerance, and decimals by value, so 1.50 finds 1.5.
    EXPECT_TRUE(numbers.HasChildValue(30.00001f) && numbers.HasChildValue(Decimal(150, 2)));
    EXPECT_FALSE(numbers.HasChildValue(30.001f) || numbers.HasChildValue(0));
    EXPECT_EQ(numbers.DeleteAllChildValue<int>([](int value) { return value > 10; }), 2);

    int value = 0;
    EXPECT_TRUE(!numbers.TryGetChildValue("k", 7, value) && value == 7);
    // Creates the child without a value. It now counts as found, yet reading it yields the default
    // 8, and a search takes it for 0.
    numbers["k"];
    EXPECT_TRUE(numbers.TryGetChildValue("k", 8, value) && value == 8 && numbers.HasChildValue(0));
    EXPECT_TRUE(numbers.TryGetChildValue(0, value) && value == 5);
}

TEST_F(TreeTest, AListOfDatesComparesByItsKind)
{
    const DateTime noon(2024, 3, 5, 12);
    db.AddChildValueRange_Date(std::vector{noon, noon.AddDays(1)});
    // The range was stored without times, so noon finds nothing while midnight of that day does.
    // Deleting by date below ignores the time of day.
    EXPECT_FALSE(db.HasChildValue_Date(noon) || db.HasChildValue_Time(noon));
    EXPECT_TRUE(db.HasChildValue_Date(noon.date()));
    EXPECT_TRUE(db.DeleteChildValue_Date(noon));

    EXPECT_EQ(db.AddChildValue_Time(noon).GetString(), "12:00:00");
    db.AddChildValue(1);
    // Deleting by time ignores the day, so noon nine days later still matches.
    EXPECT_TRUE(db.DeleteChildValue_Time(noon.AddDays(9)));
    DateTime read;
    EXPECT_TRUE(db.TryGetChildValue_Date(1, read) && read == DateTime(2024, 3, 6));
    // The child with the number 1 is skipped, not offered to the predicate, and is the one left
    // under key 3.
    EXPECT_EQ(db.DeleteAllChildValue_Date([&](DateTime date) { return date > noon; }), 1);
    EXPECT_EQ(Keys(db), "3");
}

}
}

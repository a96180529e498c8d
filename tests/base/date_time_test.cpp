/*
 * Checks date arithmetic at the edges of the calendar, strict parsing by pattern, and the clock
 * that fills in the day when a text holds only a time.
 */
#include "base/calendar.h"
#include "base/date_time.h"

#include <gtest/gtest.h>

namespace bonko {
namespace {

TEST(DateTime, CountsCivilDaysFromYearOne)
{
    EXPECT_EQ(DateTime().ToString(), "01-01-0001 00:00:00");
    // One and a half seconds cross midnight into the leap day, and `date()` drops the half second
    // left over. Day 60 is 31 days of January plus 29.
    const DateTime leapDay = DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(1.5);
    EXPECT_EQ(leapDay.date(), DateTime(2024, 2, 29));
    EXPECT_EQ(leapDay.dayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.dayOfYear(), 60);

    // The span is minus 25.5 hours. Its parts cut towards zero and each keeps the sign: -1 day, -1
    // hour, -30 minutes.
    const TimeSpan back = DateTime(2023, 12, 31, 22, 30) - DateTime(2024, 1, 2);
    EXPECT_EQ(std::tuple(back.days(), back.hours(), back.minutes(), back.totalHours()), std::tuple(-1, -1, -30, -25.5));
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
}

TEST(DateTime, ParsesStrictly)
{
    EXPECT_EQ(DateTime::ParseExact("05-03-2024 14:07:09", DateTime::kDateTimePattern), DateTime(2024, 3, 5, 14, 7, 9));
    for (const char* bad :
         {"5-3-2024", "2024-03-05", "30-02-2024", "05-13-2024", "05-03-0000", "+5-03-2024", "05-03-2024 ", ""})
        EXPECT_FALSE(DateTime::TryParseExact(bad, DateTime::kDatePattern)) << bad;
    EXPECT_THROW(DateTime::ParseExact("24:00:00", DateTime::kTimePattern), std::invalid_argument);
}

TEST(Calendar, ATimeAloneFallsOnTheDrivenDay)
{
    Calendar::Drive([] { return DateTime(1999, 1, 15, 12); });
    EXPECT_EQ(DateTime::ParseExact("08:30:00", DateTime::kTimePattern), DateTime(1999, 1, 15, 8, 30));
    // The driven clock is shared by the whole process, so it must be given back or later tests
    // would stay in 1999.
    Calendar::Drive(nullptr);
    EXPECT_GT(Calendar::Now().year(), 1999);
}

}
}

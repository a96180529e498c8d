/*
 * Converts between calendar fields, text and a count of microseconds since the start of year 1,
 * which is all a `DateTime` stores. Fields are validated and turned into that count by one
 * function, used by both the constructor and the parser. Reading back goes through chrono's civil
 * calendar, and addition checks the range before a moved date is returned. Parsing and writing
 * share one table of field patterns.
 */
#include "base/date_time.h"

#include "base/calendar.h"
#include "base/number_text.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace bonko {

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The end is exclusive: it is the first midnight of year 10000.
constexpr chrono::microseconds kWholeRange = chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay;
/// Leaves room to add two spans, or a span to a date, without overflow.
constexpr double kLongestSpanMicroseconds = 4e18;

/// A date and time taken apart, in the order of `kFieldPatterns`.
using Fields = std::array<int, 6>;
// Case tells months ("MM") from minutes ("mm"). Each pattern is as long as the digits it stands
// for, which parsing and writing both rely on.
constexpr std::array<std::string_view, 6> kFieldPatterns = {"yyyy", "MM", "dd", "HH", "mm", "ss"};

std::optional<std::size_t> FieldAtStartOf(std::string_view pattern)
{
    for (std::size_t field = 0; field < kFieldPatterns.size(); ++field)
        if (pattern.starts_with(kFieldPatterns[field]))
            return field;
    return std::nullopt;
}

std::optional<TimeSpan> SinceYearOne(const Fields& fields)
{
    const auto [year, month, day, hour, minute, second] = fields;
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // These bounds come first so that only small, positive numbers reach the chrono types. Days up
    // to 31 pass here for every month.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days the month lacks, such as 31 April, or 29 February outside a leap year.
    if (!date.ok())
        return std::nullopt;
    const chrono::microseconds since =
        chrono::sys_days(date) - kFirstDay + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return TimeSpan::FromMicroseconds(since.count());
}

chrono::year_month_day CivilDate(TimeSpan sinceYearOne)
{
    // The count is never negative for a valid date, so truncating to days finds the midnight
    // before it.
    return kFirstDay + chrono::days(sinceYearOne.days());
}

}

TimeSpan TimeSpan::FromSeconds(double count)
{
    const double exact = count * kSecond;
    // Written as a negation so that NaN, which fails every comparison, also throws. The limit also
    // keeps `llround` within 64 bits.
    if (!(std::abs(exact) < kLongestSpanMicroseconds))
        throw std::overflow_error("The time span is too long.");
    return TimeSpan(std::llround(exact));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto since = SinceYearOne({year, month, day, hour, minute, second});
    if (!since)
        throw std::out_of_range("There is no such date and time.");
    sinceYearOne = *since;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern)
{
    // Fields have fixed widths, so a fitting text is exactly as long as its pattern, and one index
    // can walk both.
    if (text.size() != pattern.size())
        return std::nullopt;

    // Fields the pattern leaves out keep these values, which add nothing to the count: 1 January
    // of year 1 at midnight is zero.
    Fields fields = {1, 1, 1, 0, 0, 0};
    bool hasDate = false;
    for (std::size_t at = 0; at < pattern.size();) {
        if (const auto field = FieldAtStartOf(pattern.substr(at))) {
            const std::string_view digits = text.substr(at, kFieldPatterns[*field].size());
            if (!IsAllDigits(digits))
                return std::nullopt;
            fields[*field] = static_cast<int>(*TryParseLong(digits));
            // The first three fields are year, month and day.
            hasDate |= *field < 3;
            at += digits.size();
        } else if (text[at] == pattern[at]) {
            ++at;
        } else {
            return std::nullopt;
        }
    }

    const auto since = SinceYearOne(fields);
    if (!since)
        return std::nullopt;
    // With only a time, the count is the time of day: "07:30" in "HH:mm" adds 7.5 hours to today's
    // midnight.
    return (hasDate ? DateTime() : Calendar::Today()) + *since;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern)
{
    if (const auto parsed = TryParseExact(text, pattern))
        return *parsed;
    throw std::invalid_argument("String was not recognized as a valid DateTime.");
}

int DateTime::year() const
{
    return static_cast<int>(CivilDate(sinceYearOne).year());
}

int DateTime::month() const
{
    // A chrono month converts only to unsigned, hence the two casts.
    return static_cast<int>(static_cast<unsigned>(CivilDate(sinceYearOne).month()));
}

int DateTime::day() const
{
    return static_cast<int>(static_cast<unsigned>(CivilDate(sinceYearOne).day()));
}

DateTime DateTime::date() const
{
    return DateTime() + TimeSpan::FromMicroseconds(chrono::microseconds(chrono::days(sinceYearOne.days())).count());
}

std::string DateTime::ToString(std::string_view pattern) const
{
    const Fields fields = {year(), month(), day(), hour(), minute(), second()};
    std::string text;
    // The text grows in step with the pattern, so its length is also the position in the pattern.
    // This holds because a year has at most four digits and is padded to four.
    while (text.size() < pattern.size()) {
        if (const auto field = FieldAtStartOf(pattern.substr(text.size())))
            text += fmt::format("{:0{}}", fields[*field], kFieldPatterns[*field].size());
        else
            text += pattern[text.size()];
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const
{
    DateTime moved;
    moved.sinceYearOne = sinceYearOne + span;
    // The moved value is checked before it is returned, so no `DateTime` from here lies outside
    // years 1 to 9999.
    if (moved.sinceYearOne < TimeSpan() || moved.sinceYearOne.totalMicroseconds() >= kWholeRange.count())
        throw std::out_of_range("The date falls outside the calendar.");
    return moved;
}

}

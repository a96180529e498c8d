#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bonko {

/// A signed length of calendar time, to the microsecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMicroseconds(std::int64_t count) { return TimeSpan(count); }
    /// These round to the microsecond, and throw `std::overflow_error` for NaN or a length out of range.
    static TimeSpan FromSeconds(double count);
    static TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
    static TimeSpan FromHours(double count) { return FromSeconds(count * 3600); }
    static TimeSpan FromDays(double count) { return FromSeconds(count * 86400); }

    /// The parts as a clock shows them, truncated and each with the sign of the whole: 26 h is 1 day and 2 hours.
    int days() const { return static_cast<int>(microseconds / kDay); }
    int hours() const { return static_cast<int>(microseconds / kHour % 24); }
    int minutes() const { return static_cast<int>(microseconds / kMinute % 60); }
    int seconds() const { return static_cast<int>(microseconds / kSecond % 60); }

    /// The whole length in one unit.
    double totalDays() const { return static_cast<double>(microseconds) / kDay; }
    double totalHours() const { return static_cast<double>(microseconds) / kHour; }
    double totalMinutes() const { return static_cast<double>(microseconds) / kMinute; }
    double totalSeconds() const { return static_cast<double>(microseconds) / kSecond; }
    std::int64_t totalMicroseconds() const { return microseconds; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(microseconds + other.microseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(microseconds - other.microseconds); }
    TimeSpan operator-() const { return TimeSpan(-microseconds); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t kSecond = 1'000'000;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    constexpr explicit TimeSpan(std::int64_t count) : microseconds(count) {}

    std::int64_t microseconds = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time as a wall clock shows it, with no zone, from year 1 to 9999. `Calendar::Now()` gives the present.
/// A date that does not exist, or a step out of that range, throws `std::out_of_range`.
class DateTime {
public:
    /// Patterns are made of yyyy, MM, dd, HH, mm and ss; any other character stands for itself.
    static constexpr std::string_view kDateTimePattern = "dd-MM-yyyy HH:mm:ss";
    static constexpr std::string_view kDatePattern = "dd-MM-yyyy";
    static constexpr std::string_view kTimePattern = "HH:mm:ss";

    /// The earliest there is: midnight at the start of year 1.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads a text that fits `pattern` digit for digit. With no date in the pattern it is today; with no time,
    /// midnight.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    /// As `TryParseExact`, but throws `std::invalid_argument`.
    static DateTime ParseExact(std::string_view text, std::string_view pattern);

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return sinceYearOne.hours(); }
    int minute() const { return sinceYearOne.minutes(); }
    int second() const { return sinceYearOne.seconds(); }
    /// From 1.
    int dayOfYear() const { return (*this - DateTime(year(), 1, 1)).days() + 1; }
    DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((sinceYearOne.days() + 1) % 7); }
    /// The midnight that began this day.
    DateTime date() const;
    TimeSpan timeOfDay() const { return *this - date(); }

    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }

    std::string ToString(std::string_view pattern = kDateTimePattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime earlier) const { return sinceYearOne - earlier.sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan sinceYearOne;
};

}

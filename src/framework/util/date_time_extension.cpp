/*
 * Answers calendar questions by whole days, using weekday numbers that start from Sunday as 0.
 */
#include "framework/util/date_time_extension.h"

#include "base/calendar.h"
#include "framework/util/vorlan_format.h"

namespace bonko::DateTimeExtension {
namespace {

constexpr int kDaysPerWeek = 7;

}

bool IsToday(DateTime date)
{
    return date.date() == Calendar::Today();
}

bool IsToday(std::string_view dateTimeString)
{
    return IsToday(VorlanFormat::StringToDateTime(dateTimeString, VorlanFormat::DateTimeFormat::OnlyDate));
}

int GetWeekOfYear(DateTime dateTime)
{
    const int daysOfFirstWeekInLastYear = static_cast<int>(DateTime(dateTime.year(), 1, 1).dayOfWeek());
    // If 1 January is a Wednesday (3), the 4th gives (3 + 3) / 7 + 1 = 1 and Sunday the 5th gives
    // (4 + 3) / 7 + 1 = 2.
    return (dateTime.dayOfYear() - 1 + daysOfFirstWeekInLastYear) / kDaysPerWeek + 1;
}

DateTime GetStartOfWeek(DateTime dateTime, DayOfWeek startOfWeek)
{
    const int ahead = static_cast<int>(dateTime.dayOfWeek()) - static_cast<int>(startOfWeek);
    // Adding 7 keeps the remainder from going negative: a Sunday (0) in weeks from Monday (1) has
    // -1 ahead and goes back 6 days.
    return dateTime.date().AddDays(-((kDaysPerWeek + ahead) % kDaysPerWeek));
}

}

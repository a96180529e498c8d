#pragma once

#include <string_view>

#include "base/date_time.h"

namespace bonko::DateTimeExtension {

/// Whether it falls on the present local calendar day.
bool IsToday(DateTime date);
/// The same for a "dd-MM-yyyy" text; any other text throws.
bool IsToday(std::string_view dateTimeString);
/// From 1. The first week is the one that holds 1 January, and weeks start on Sunday.
int GetWeekOfYear(DateTime dateTime);
/// The midnight of the last `startOfWeek` on or before the date.
DateTime GetStartOfWeek(DateTime dateTime, DayOfWeek startOfWeek);

}

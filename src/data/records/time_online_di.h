#pragma once

#include "base/date_time.h"
#include "reactive/subject.h"

namespace bonko::inline DataSystem::inline TimeOnline {

/// In seconds.
struct TimeOnlineChangedData {
    int oldTime = 0;
    int currentTime = 0;
};

struct ResetDayData {};

/// How long the game has been running on the recorded day.
namespace TimeOnlineDI {

Subject<TimeOnlineChangedData>& onTimeOnlineChanged();
/// A new day has begun and its reset actions have run.
Subject<ResetDayData>& onResetDay();

int SecondsOnlineInDay();
DateTime DayOfRecord();
void PlusTimeOnline(int seconds);
/// Starts today at zero, without an event.
void ResetTimeOnline();

}

}

/*
 * Stores the seconds played and the day they belong to as a pair in the save, and holds the two
 * event subjects. Adding time announces the change, while a reset is silent; whoever resets must
 * post the new-day event.
 */
#include "data/records/time_online_di.h"

#include "base/calendar.h"
#include "base/global.h"
#include "save/save_game.h"

namespace bonko::inline DataSystem::inline TimeOnline::TimeOnlineDI {
namespace {

struct Events {
    Subject<TimeOnlineChangedData> onTimeOnlineChanged;
    Subject<ResetDayData> onResetDay;
};

SGNode SecondsNode()
{
    return SaveGame::Default()["timeOnline"]["timeOnlineInDay"];
}

SGNode DayNode()
{
    return SaveGame::Default()["timeOnline"]["dayOfRecord"];
}

}

Subject<TimeOnlineChangedData>& onTimeOnlineChanged()
{
    return Global<Events>().onTimeOnlineChanged;
}

Subject<ResetDayData>& onResetDay()
{
    return Global<Events>().onResetDay;
}

int SecondsOnlineInDay()
{
    return SecondsNode().GetInt();
}

DateTime DayOfRecord()
{
    return DayNode().GetDate();
}

void PlusTimeOnline(int seconds)
{
    const int old = SecondsOnlineInDay();
    SecondsNode().SetInt(old + seconds);
    // Sent after the save: 50 seconds plus 10 gives {50, 60}, and `SecondsOnlineInDay` already
    // returns 60.
    onTimeOnlineChanged().Emit({old, old + seconds});
}

void ResetTimeOnline()
{
    SecondsNode().SetInt(0);
    // Written along with the zero, so that the count and its day stay matched.
    DayNode().SetDate(Calendar::Today());
}

}

/*
 * Keeps float counters in the save in two trees, one by day and one of totals, both keyed by event
 * name and then parameter. Every write passes through `Record`, which normalises the names,
 * updates both trees and then emits the change. Every query normalises its search list, picks the
 * day or total groups and adds up the matching counters. The many overloads only reshape their
 * arguments for these two paths.
 */
#include "data/records/ue_history.h"

#include "base/calendar.h"
#include "base/log.h"
#include "base/text.h"
#include "save/save_game.h"

namespace bonko::inline Vorlan::inline UserEventHistorySystem::UEHistory {
namespace {

using Counters = std::vector<UEHSearchData>;

SGNode Days()
{
    return SaveGame::Default()["userEventHistory"]["date"];
}

SGNode Totals()
{
    return SaveGame::Default()["userEventHistory"]["total"];
}

// `GetAmountInDateRange` parses these keys back with the same pattern, so the two must change
// together, and days already saved must still parse.
std::string DayKey(DateTime date)
{
    return date.ToString(DateTime::kDatePattern);
}

/// False when its name is unusable.
bool Normalize(UEHSearchData& counter)
{
    if (!counter.name || IsBlank(*counter.name)) {
        Log::Error("EventName cannot {}!", counter.name ? "empty" : "null");
        return false;
    }
    // " Online " and "online" thus reach the same counter.
    counter.name = ToLower(Trim(*counter.name));
    // A blank parameter gets a key of its own. Passing "_empty" outright names that same counter,
    // so normalising a search list a second time changes nothing.
    counter.parameter = IsBlank(counter.parameter) ? "_empty" : ToLower(Trim(counter.parameter));
    return true;
}

// Unusable entries are logged and left out, while the others still count. The caller's elements
// are changed in place.
Counters Usable(std::span<UEHSearchData> counters)
{
    Counters usable;
    for (UEHSearchData& counter : counters) {
        if (Normalize(counter))
            usable.push_back(counter);
    }
    return usable;
}

Counters WithoutParameters(const std::vector<std::string>& names)
{
    Counters counters;
    for (const std::string& name : names)
        counters.push_back({name, ""});
    return counters;
}

/// `group` is a day or the totals, and may be null.
float Sum(const SGNode& group, const Counters& counters)
{
    float sum = 0;
    for (const UEHSearchData& counter : counters) {
        // A counter that was never recorded adds 0, and the search creates no node for it. One
        // listed twice is added twice.
        if (const SGNode amount = group ? group.TryGetChild({*counter.name, counter.parameter}) : SGNode())
            sum += amount.GetFloat();
    }
    return sum;
}

enum class Change { Plus, Set };

// Takes the counter by value, since normalising rewrites it. With an unusable name nothing is
// saved or emitted.
void Record(DateTime date, UEHSearchData counter, Change change, float amount)
{
    if (!Normalize(counter))
        return;
    const SGNode ofDay = Days()[DayKey(date)][*counter.name][counter.parameter];
    const SGNode total = Totals()[*counter.name][counter.parameter];
    // Read before the day is overwritten, because the total's difference is worked out from it.
    const float old = ofDay.GetFloat();
    ofDay.SetFloat(change == Change::Set ? amount : old + amount);
    // Keeps the total in step with the days. With 5 on the day and 20 in total, setting 8 moves
    // the total by 3 to 23, while adding 8 gives 13 and 28.
    total.SetFloat(total.GetFloat() + (change == Change::Set ? amount - old : amount));
    // Subscribers get the normalised name and parameter, after both amounts are written, and even
    // when the amount stays the same.
    onChanged().Emit({*counter.name, counter.parameter});
}

void PlusConverted(UEHName eventName, float amount)
{
    Log::Warning("Nên code thêm UEH lưu trữ với decimal");
    // The amount must already be a float here: an int would select the int overload, which calls
    // this function again. Whole numbers above 16,777,216 may be rounded by the conversion.
    PlusAmountToday(std::move(eventName), amount);
}

}

Subject<OnUEHChangedData>& onChanged()
{
    return UEHistoryStream::onChanged();
}

void PlusAmountOfDate(DateTime date, UEHName eventName, std::string eventParameter, float amount)
{
    Record(date, {std::move(eventName), std::move(eventParameter)}, Change::Plus, amount);
}

void PlusAmountOfDate(DateTime date, UEHName eventName, float amount)
{
    PlusAmountOfDate(date, std::move(eventName), "", amount);
}

void SetAmountOfDate(DateTime date, UEHName eventName, std::string eventParameter, float amount)
{
    Record(date, {std::move(eventName), std::move(eventParameter)}, Change::Set, amount);
}

void SetAmountOfDate(DateTime date, UEHName eventName, float amount)
{
    SetAmountOfDate(date, std::move(eventName), "", amount);
}

void PlusAmountToday(UEHName eventName, std::string eventParameter, float amount)
{
    // The time of day in `Now` doesn't matter, as `DayKey` formats the date alone.
    PlusAmountOfDate(Calendar::Now(), std::move(eventName), std::move(eventParameter), amount);
}

void PlusAmountToday(UEHName eventName, float amount)
{
    PlusAmountToday(std::move(eventName), "", amount);
}

void PlusAmountToday(UEHName eventName, int amount)
{
    PlusConverted(std::move(eventName), static_cast<float>(amount));
}

void PlusAmountToday(UEHName eventName, const Decimal& amount)
{
    PlusConverted(std::move(eventName), amount.ToFloat());
}

float GetAmountOfDate(DateTime date, UEHName eventName, std::string eventParameter)
{
    // A local array gives the span something to write the normalised texts to.
    UEHSearchData counter[] = {{std::move(eventName), std::move(eventParameter)}};
    return GetAmountOfDate(date, counter);
}

float GetAmountOfDate(DateTime date, std::span<UEHSearchData> listSearchData)
{
    // A day without records gives a null group, which `Sum` turns into 0.
    return Sum(Days().TryGetChild(DayKey(date)), Usable(listSearchData));
}

float GetAmountOfDate(DateTime date, const std::vector<std::string>& listEventName)
{
    Counters counters = WithoutParameters(listEventName);
    return GetAmountOfDate(date, counters);
}

float GetAmountInDateRange(DateTime fromDate, DateTime toDate, UEHName eventName, std::string eventParameter)
{
    UEHSearchData counter[] = {{std::move(eventName), std::move(eventParameter)}};
    return GetAmountInDateRange(fromDate, toDate, counter);
}

float GetAmountInDateRange(DateTime fromDate, DateTime toDate, std::span<UEHSearchData> listKeyToSearch)
{
    // Normalised once before the loop, so a bad name is logged once and not for each day.
    const Counters counters = Usable(listKeyToSearch);
    float sum = 0;
    // Visits every saved day whatever the range, so the cost grows with the length of the history.
    for (const SGNode& day : Days()) {
        const DateTime date = DateTime::ParseExact(day.Key(), DateTime::kDatePattern);
        // Times of day are cut off: from the 3rd at 18:00 to the 5th at 09:00 takes in the 3rd,
        // 4th and 5th whole. A range whose start is after its end gives 0.
        if (fromDate.date() <= date && date <= toDate.date())
            sum += Sum(day, counters);
    }
    return sum;
}

float GetAmountInDateRange(DateTime fromDate, DateTime toDate, const std::vector<std::string>& listEventName)
{
    // Builds a separate list, so the caller's names are not rewritten.
    Counters counters = WithoutParameters(listEventName);
    return GetAmountInDateRange(fromDate, toDate, counters);
}

float GetTotalAmount(UEHName eventName, std::string eventParameter)
{
    UEHSearchData counter[] = {{std::move(eventName), std::move(eventParameter)}};
    return GetTotalAmount(counter);
}

float GetTotalAmount(std::span<UEHSearchData> listSearchData)
{
    // Reads the running totals instead of adding up days, so it costs the same however long the
    // history is.
    return Sum(Totals(), Usable(listSearchData));
}

float GetTotalAmount(const std::vector<std::string>& listEventName)
{
    Counters counters = WithoutParameters(listEventName);
    return GetTotalAmount(counters);
}

}

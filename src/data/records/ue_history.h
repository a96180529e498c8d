#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/decimal.h"
#include "framework/streams/event_history_stream.h"

namespace bonko::inline Vorlan::inline UserEventHistorySystem {

/// The events that the game counts.
namespace UEHLibrary {
inline constexpr const char* plus_gem = "plus_gem";
inline constexpr const char* plus_coin = "plus_coin";
inline constexpr const char* minus_gem = "minus_gem";
inline constexpr const char* minus_coin = "minus_coin";
inline constexpr const char* online = "online";
inline constexpr const char* watch_rewarded_ads = "watch_rewarded_ads";
inline constexpr const char* watch_inter_ads = "watch_inter_ads";
inline constexpr const char* purchase_iap = "purchase_iap";
inline constexpr const char* minus_energy = "minus_energy";
}

/// An event's name. A missing or blank one is an error, and the operation then does nothing.
using UEHName = std::optional<std::string>;

/// Names one counter. A search writes the normalised texts back.
struct UEHSearchData {
    UEHName name;
    std::string parameter;
};

/// Saved counters of what the player does: one amount for each day and one for all time, by event and parameter.
/// Both are trimmed and lower-cased. No parameter is a parameter like any other, not the sum of them all.
namespace UEHistory {

Subject<OnUEHChangedData>& onChanged();

void PlusAmountOfDate(DateTime date, UEHName eventName, std::string eventParameter, float amount);
void PlusAmountOfDate(DateTime date, UEHName eventName, float amount);
/// Moves the total by the difference.
void SetAmountOfDate(DateTime date, UEHName eventName, std::string eventParameter, float amount);
void SetAmountOfDate(DateTime date, UEHName eventName, float amount);

void PlusAmountToday(UEHName eventName, std::string eventParameter, float amount);
void PlusAmountToday(UEHName eventName, float amount);
/// These two warn that the amount is kept as a float.
void PlusAmountToday(UEHName eventName, int amount);
void PlusAmountToday(UEHName eventName, const Decimal& amount);

// Each sum is over one counter, a list of them, or a list of events without a parameter.
float GetAmountOfDate(DateTime date, UEHName eventName, std::string eventParameter = "");
float GetAmountOfDate(DateTime date, std::span<UEHSearchData> listSearchData);
float GetAmountOfDate(DateTime date, const std::vector<std::string>& listEventName);

/// Both days are included in full.
float GetAmountInDateRange(DateTime fromDate, DateTime toDate, UEHName eventName, std::string eventParameter = "");
float GetAmountInDateRange(DateTime fromDate, DateTime toDate, std::span<UEHSearchData> listKeyToSearch);
float GetAmountInDateRange(DateTime fromDate, DateTime toDate, const std::vector<std::string>& listEventName);

float GetTotalAmount(UEHName eventName, std::string eventParameter = "");
float GetTotalAmount(std::span<UEHSearchData> listSearchData);
float GetTotalAmount(const std::vector<std::string>& listEventName);

}

}

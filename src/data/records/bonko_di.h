#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "reactive/subject.h"

namespace bonko::inline DataSystem {

namespace BonkoStatIdDefine {
inline constexpr const char* happy = "happy";
inline constexpr const char* eat = "eat";
inline constexpr const char* clean = "clean";
inline constexpr const char* sleep = "sleep";
}

/// The character's saved state: four stats from 0 to 100, and whether he is dead or a devil.
namespace BonkoDI {

/// Carries the stat's id, and only when its value has really changed.
Subject<std::string>& OnStatValueChanged();
/// At every `SetIsDevil`, changed or not.
Subject<bool>& OnDevilModeChanged();

bool IsDie();
void SetIsDie(bool active);
bool IsDevil();
void SetIsDevil(bool isDevil);

/// 0, with an error, for an id that the stat table lacks.
float GetStatValue(std::string_view statId);
/// 0 to 1.
float GetStatProgress(std::string_view statId);
DateTime GetLastTimeStatValueChanged(std::string_view statId);

/// Both restart the stat's minute of decay, even when its value stays.
void IncreaseStat(std::string_view statId, float value);
void DecreaseStat(std::string_view statId, float value);
/// A point for each whole minute since the last write; the started minute is dropped.
void DecreaseStatByTime(std::string_view statId);
void DecreaseAllStatByTime();
/// Fills every stat to half, once in the life of a save.
void InitDefaultAllStatIfNot();

}

namespace BonkoFoodDI {
/// In the food table's order.
std::vector<std::string> GetListFoodIdInInventory();
bool AnyFoodInInventory();
}

}

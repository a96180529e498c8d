/*
 * Keeps Bonko's state in the save under one node: two flags and, for each stat, a value and the
 * time it was last written. Increases stop at 100 and decreases at 0, and both go through
 * ChangeStat, which emits only when the value really changed. Decay is not run by a timer here but
 * worked out on request from the stored time, one point a minute. The food functions filter the
 * food table by what the inventory holds.
 */
#include "data/records/bonko_di.h"

#include "base/calendar.h"
#include "base/global.h"
#include "data/items/bonko_tables.h"
#include "data/items/inventory_di.h"
#include "save/save_game.h"

namespace bonko::inline DataSystem {
namespace {

constexpr float kFullStat = 100;
constexpr float kDefaultStat = 50;

struct Events {
    Subject<std::string> onStatValueChanged;
    Subject<bool> onDevilModeChanged;
};

SGNode Record()
{
    return SaveGame::Default()["bonko"];
}

SGNode ValueNode(std::string_view statId)
{
    return Record()["listStat"][statId]["value"];
}

SGNode StampNode(std::string_view statId)
{
    return Record()["listStat"][statId]["lastTimeValueChanged"];
}

void WriteStat(std::string_view statId, float value)
{
    ValueNode(statId).SetFloat(value);
    // Moves with every write, even one that leaves the value as it was, so raising a full stat
    // also restarts its decay.
    StampNode(statId).SetDateTime(Calendar::Now());
}

void ChangeStat(std::string_view statId, float value)
{
    // Read before the write, which replaces it. The event comes last, so listeners that ask for
    // the stat get the new value.
    const float old = ValueNode(statId).GetFloat();
    WriteStat(statId, value);
    if (!Approximately(old, value))
        BonkoDI::OnStatValueChanged().Emit(std::string(statId));
}

}

namespace BonkoDI {

Subject<std::string>& OnStatValueChanged()
{
    return Global<Events>().onStatValueChanged;
}

Subject<bool>& OnDevilModeChanged()
{
    return Global<Events>().onDevilModeChanged;
}

bool IsDie()
{
    return Record()["isDie"].GetBool();
}

void SetIsDie(bool active)
{
    Record()["isDie"].SetBool(active);
}

bool IsDevil()
{
    return Record()["isDevil"].GetBool();
}

void SetIsDevil(bool isDevil)
{
    Record()["isDevil"].SetBool(isDevil);
    // Goes out on each call, even when the mode stays the same, unlike the stat event.
    OnDevilModeChanged().Emit(isDevil);
}

float GetStatValue(std::string_view statId)
{
    // The table is asked first, so an id without a row is logged and reads as 0.
    return BonkoStatTable::GetRowByIdWithLog(statId) ? ValueNode(statId).GetFloat() : 0;
}

float GetStatProgress(std::string_view statId)
{
    return GetStatValue(statId) / kFullStat;
}

DateTime GetLastTimeStatValueChanged(std::string_view statId)
{
    return StampNode(statId).GetDateTime();
}

void IncreaseStat(std::string_view statId, float value)
{
    ChangeStat(statId, std::min(ValueNode(statId).GetFloat() + value, kFullStat));
}

void DecreaseStat(std::string_view statId, float value)
{
    ChangeStat(statId, std::max(0.0f, ValueNode(statId).GetFloat() - value));
}

void DecreaseStatByTime(std::string_view statId)
{
    const auto minutes =
        static_cast<std::int64_t>((Calendar::Now() - GetLastTimeStatValueChanged(statId)).totalMinutes());
    // Under a minute nothing is written and the stored time stays, so frequent calls still add up
    // to a full minute. After 3.7 minutes the stat loses 3. If the clock was set back, the count
    // is negative and nothing happens.
    if (minutes >= 1)
        DecreaseStat(statId, static_cast<float>(minutes));
}

void DecreaseAllStatByTime()
{
    for (const auto& row : BonkoStatTable::Rows())
        DecreaseStatByTime(row->id);
}

void InitDefaultAllStatIfNot()
{
    const SGNode initialized = Record()["defaultStatInitialized"];
    if (initialized.GetBool())
        return;
    // Written directly, so the defaults raise no event. Each write also stores the time, which
    // gives the decay its starting point.
    for (const auto& row : BonkoStatTable::Rows())
        WriteStat(row->id, kDefaultStat);
    // Set after the loop, so the defaults count as done only once all rows have theirs.
    initialized.SetBool(true);
}

}

// Follows the order of the food table, and an owned item without a row there is not listed.
std::vector<std::string> BonkoFoodDI::GetListFoodIdInInventory()
{
    std::vector<std::string> owned;
    for (const auto& row : BonkoFoodTable::Rows()) {
        if (InventoryDI::HasInInventory(row->id))
            owned.push_back(row->id);
    }
    return owned;
}

bool BonkoFoodDI::AnyFoodInInventory()
{
    return !GetListFoodIdInInventory().empty();
}

}

/*
 * Fills the popup with one row per mission of the day, whenever the window opens or the day is
 * reset. Rows are created as needed, reused between loads and then sorted on the screen by their
 * status. A row that has been paid reports back here, which sends the coins flying and may start
 * the request for a rating.
 */
#include "game/popups/missions/popup_daily_mission_manager.h"

#include "data/missions/daily_mission_di.h"
#include "data/missions/daily_mission_table.h"
#include "engine/core/object.h"
#include "engine/gui/image.h"
#include "framework/util/transform_extension.h"
#include "game/popups/missions/daily_mission_row_ui.h"
#include "game/popups/popup_overlay_all.h"
#include "services/rating/rate_di.h"
#include "services/rating/rate_manager.h"
#include "ui/window/window_manager.h"

namespace bonko {
namespace {

constexpr int kRewardsBeforeRating = 2;
/// Real time in which the coins can land.
constexpr float kSecondsBeforeRating = 1;

Routine AskForRating()
{
    InputBlock block;
    co_await WaitRealSeconds{kSecondsBeforeRating};
    // Released by hand, since the block would otherwise last until the routine ends and the rating
    // would be asked for with taps still swallowed.
    block.Release();
    RateManager::ShowRate(true);
}

}

Ref<PopupDailyMissionManager> PopupDailyMissionManager::GetWindow()
{
    return WindowManager::GetWindow(kWindowName)->object().Get<PopupDailyMissionManager>();
}

void PopupDailyMissionManager::OnCreate()
{
    TransformExtension::DestroyAllChild(*rowUiContainer);
    DailyMissionDI::onResetNewDay().SubscribeUntilDestroy([this] { LoadListDailyMissionRowUI(); }, this);
    window->windowEvents.onOpen.Add(this, [this](const WindowEventData&) { LoadListDailyMissionRowUI(); });
}

void PopupDailyMissionManager::LoadListDailyMissionRowUI()
{
    const std::vector<std::string> ids = DailyMissionDI::GetListMissionToday();
    while (listRowUI.size() < ids.size())
        AddRow();

    for (std::size_t i = 0; i < listRowUI.size(); ++i) {
        DailyMissionRowUI& row = *listRowUI[i];
        // Rows beyond today's missions are hidden, not destroyed, so a longer list can use them
        // again.
        row.object().SetActive(i < ids.size());
        if (i < ids.size()) {
            // The id goes in first, because `UpdateUI` shows the mission that it names.
            row.object().name = row.Id = ids[i];
            row.UpdateUI();
        }
    }
    SortRows();
}

void PopupDailyMissionManager::AddRow()
{
    const auto row = Instantiate(rowUiTemplate, {.parent = rowUiContainer});
    // Taken before the push, so the first row gets 0.
    row->Index = static_cast<int>(listRowUI.size());
    row->onCollectReward.Add(this, [this, row] { MissionRowUI_OnCollectReward(*row); });
    listRowUI.push_back(row);
}

// Needs the rows' statuses to be fresh from `UpdateUI`. From A received, B not ready, C and D
// collectable: A moves to the end (B C D A), C to 0 (C B D A), D to 1 (C D B A). Rows that are not
// ready are never moved themselves.
void PopupDailyMissionManager::SortRows()
{
    int collectable = 0;
    for (const auto& row : listRowUI) {
        if (!row->object().activeSelf())
            continue;
        if (row->ReceiveStatus() == ReceiveStatus::Received)
            row->object().SetSiblingIndex(static_cast<int>(listRowUI.size()) - 1);
        else if (row->ReceiveStatus() == ReceiveStatus::CanReceive)
            row->object().SetSiblingIndex(collectable++);
    }
}

// Does not sort again, so the paid row keeps its place until the next load.
void PopupDailyMissionManager::MissionRowUI_OnCollectReward(const DailyMissionRowUI& row)
{
    coinDisplayer->ShowPlusEffect(row.imageRewardIcon->object(), DailyMissionTable::GetRewardCoinAmount(row.Id));
    CheckAndShowPopupRate();
}

void PopupDailyMissionManager::CheckAndShowPopupRate()
{
    // Checked after every payment, so the second reward of the day asks, and so do later ones for
    // as long as the open count stays at 0.
    if (RateDI::OpenCount() <= 0 && DailyMissionDI::CountMissionRewardReceivedToday() >= kRewardsBeforeRating)
        StartRoutine(AskForRating());
}

}

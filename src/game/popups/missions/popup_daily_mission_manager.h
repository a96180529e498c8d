#pragma once

#include "data/money/money_displayer.h"
#include "engine/core/prefab.h"
#include "ui/window/window.h"

namespace bonko {

class DailyMissionRowUI;

/// Lists the day's missions, and asks for a rating once the player has collected a couple of their rewards.
class PopupDailyMissionManager : public Component {
public:
    static constexpr std::string_view kWindowName = "popup daily mission";

    Ref<Window> window;
    /// Holds the rows and nothing else.
    Ref<Object> rowUiContainer;
    Prefab<DailyMissionRowUI> rowUiTemplate;
    Ref<MoneyDisplayer> coinDisplayer;

    static Ref<PopupDailyMissionManager> GetWindow();

    /// Shows today's missions: those that can be collected first, those that have been last.
    void LoadListDailyMissionRowUI();
    void MissionRowUI_OnCollectReward(const DailyMissionRowUI& row);
    void CheckAndShowPopupRate();

private:
    void OnCreate() override;
    void AddRow();
    void SortRows();

    /// In the order of the day's missions, whatever their order on the screen.
    std::vector<Ref<DailyMissionRowUI>> listRowUI;
};

}

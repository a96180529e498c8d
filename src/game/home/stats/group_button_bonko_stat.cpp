/*
 * A click highlights its button and raises the event only for a new choice, while a silent
 * selection moves just the highlight. Both work on one remembered id.
 */
#include "game/home/stats/group_button_bonko_stat.h"

#include "game/home/stats/button_bonko_stat.h"

namespace bonko {

void GroupButtonBonkoStat::SelectButton(const std::string& statId)
{
    SelectButtonSilent(statId);
    if (statId != std::exchange(currentButtonSelectedStatId, statId))
        OnButtonSelected.Invoke(statId);
}

void GroupButtonBonkoStat::SelectButtonSilent(std::string_view statId)
{
    for (const Ref<ButtonBonkoStat>& button : listButton) {
        button->SetIsSelected(button->StatId() == statId);
        button->UpdateSelectedUI();
    }
    // Forgets a choice that has lost the highlight. If eat was clicked and the highlight then
    // moved silently to clean, the next click on eat is told of again, not taken for a repeat.
    if (statId != currentButtonSelectedStatId)
        currentButtonSelectedStatId.clear();
}

void GroupButtonBonkoStat::OnCreate()
{
    for (const Ref<ButtonBonkoStat>& button : listButton)
        button->OnClick.Add(this, [this, button] { SelectButton(button->StatId()); });
}

}

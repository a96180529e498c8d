/*
 * Passes the button's click on as its own event, and refills its image after a change to any stat,
 * since the id sent with the change is ignored. The highlight is redrawn on the first frame and on
 * request.
 */
#include "game/home/stats/button_bonko_stat.h"

#include "data/records/bonko_di.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/image.h"

namespace bonko {

void ButtonBonkoStat::UpdateSelectedUI()
{
    selectedUI->SetActive(isSelected);
}

void ButtonBonkoStat::OnCreate()
{
    button->onClick.Add(this, [this] { OnClick.Invoke(); });
    BonkoDI::OnStatValueChanged().SubscribeUntilDestroy([this](const std::string&) { UpdateFill(); }, this);
}

void ButtonBonkoStat::OnFirstFrame()
{
    UpdateFill();
    UpdateSelectedUI();
}

void ButtonBonkoStat::UpdateFill()
{
    imageFill->SetFillAmount(BonkoDI::GetStatProgress(statId));
}

}

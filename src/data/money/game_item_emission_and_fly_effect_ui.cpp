/*
 * Gives new cells the icon of the item named last, which is why that icon is looked up before the
 * base class starts the burst.
 */
#include "data/money/game_item_emission_and_fly_effect_ui.h"

#include "data/items/game_item_table.h"
#include "engine/gui/image.h"

namespace bonko::inline Vorlan::inline UI {

void GameItemEmissionAndFlyEffectUI::UseIconOf(std::string_view gameItemId)
{
    currentGameItemIcon = GameItemTable::GetIcon(gameItemId);
}

Ref<Object> GameItemEmissionAndFlyEffectUI::CreateCell()
{
    const Ref<Object> cell = EmissionAndFlyEffectUI::CreateCell();
    cell->Require<Image>().sprite = currentGameItemIcon;
    return cell;
}

}

/*
 * Shows one food's icon and owned amount, and rewrites the amount when a change of that id is
 * announced while the cell is enabled. The icon is set only by UpdateUI, so a new id needs that
 * call.
 */
#include "game/home/kitchen/bonko_food_selector_item_ui.h"

#include "data/items/game_item_table.h"
#include "data/items/inventory_di.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "game/home/draggable_ui.h"

namespace bonko::inline BonkoRoomSystem {

bool BonkoFoodSelectorItemUi::IsDragging() const
{
    return draggableIcon->IsDragging();
}

void BonkoFoodSelectorItemUi::UpdateUI()
{
    imageIcon->sprite = GameItemTable::GetIcon(id);
    ShowAmount();
}

void BonkoFoodSelectorItemUi::OnEnable()
{
    const auto onItemChanged = [this](const std::string& changedId) {
        if (changedId == id)
            ShowAmount();
    };
    InventoryDI::OnGameItemChanged().SubscribeUntilDestroy(onItemChanged, this).AddTo(disposables);
    ShowAmount();
}

void BonkoFoodSelectorItemUi::ShowAmount()
{
    // A cell may be enabled before it has an id; its label is then left untouched.
    if (!id.empty())
        textAmount->SetText(std::to_string(InventoryDI::GetAmount(id)));
}

}

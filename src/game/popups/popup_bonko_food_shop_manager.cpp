/*
 * Builds one shop item for each row of the food table on the first frame and handles their
 * purchases. A press travels from the item's button through its `onClickBuy` to `Buy`, which moves
 * coins and stock and then plays the sound and the flying food.
 */
#include "game/popups/popup_bonko_food_shop_manager.h"

#include "data/items/bonko_tables.h"
#include "data/items/game_item_table.h"
#include "data/items/inventory_di.h"
#include "data/money/money_di.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "framework/util/transform_extension.h"
#include "ui/window/toasts/toast_multiple.h"
#include "ui/window/window_manager.h"

namespace bonko {

void BonkoFoodShopItemUi::OnCreate()
{
    buttonBuy->onClick.Add(this, [this] { onClickBuy.Invoke(); });
}

void BonkoFoodShopItemUi::UpdateUI()
{
    imageIcon->sprite = GameItemTable::GetIcon(id);
    textPrice->SetText(std::to_string(BonkoFoodTable::GetPrice(id)));
}

Ref<PopupBonkoFoodShopManager> PopupBonkoFoodShopManager::GetWindow()
{
    return WindowManager::GetWindow(kWindowName)->object().Get<PopupBonkoFoodShopManager>();
}

Ref<PopupBonkoFoodShopManager> PopupBonkoFoodShopManager::OpenWindow()
{
    const auto shop = GetWindow();
    shop->window->Open();
    return shop;
}

void PopupBonkoFoodShopManager::OnFirstFrame()
{
    // The container is emptied before the first food is added, so none of its earlier children
    // stay among the items.
    TransformExtension::DestroyAllChildImmediate(*itemContainer);
    for (const auto& row : BonkoFoodTable::Rows())
        AddItem(row->id);
}

void PopupBonkoFoodShopManager::AddItem(const std::string& id)
{
    const auto item = Instantiate(itemTemplate, {.parent = itemContainer});
    // The id must be in place before `UpdateUI`, which looks up the icon and the price by it.
    item->object().name = item->id = id;
    item->UpdateUI();
    item->onClickBuy.Add(this, [this, item] { Buy(*item); });
}

void PopupBonkoFoodShopManager::Buy(const BonkoFoodShopItemUi& item)
{
    // Read from the table again, so the charge does not depend on the text of the label.
    const int price = BonkoFoodTable::GetPrice(item.id);
    // Decided before anything changes: a refusal leaves both coins and inventory as they were.
    if (!MoneyDI::Coin().IsEnoughAmount(price)) {
        Play(denySfx);
        ToastMultiple::Show("You not enough coin");
        return;
    }
    MoneyDI::Coin().Minus(price);
    InventoryDI::Add(item.id, 1);
    Play(purchaseSfx);
    // Only for show, as the food is already in the inventory.
    foodFlyEffect->Play(item.id, item.imageIcon->object(), *destPointForFoodFlyEffect, 1);
}

}

/*
 * Builds a cell for each weapon row, marks it as locked or not, and sends a tap either to
 * selection or to a purchase. Buying with coins and buying with an ad end in the same step, which
 * updates the cell, selects it and then announces the purchase. Lookups search the spawned cells,
 * so spawning has to come before filling, selecting or unlocking.
 */
#include "game/torture/ui/button_use_weapon_manager.h"

#include "ads/core/rewarded_ad.h"
#include "data/items/inventory_di.h"
#include "data/items/weapon_di.h"
#include "data/items/weapon_table.h"
#include "data/money/money_di.h"
#include "framework/util/transform_extension.h"
#include "ui/window/toasts/toast_multiple.h"

namespace bonko::inline Thudley {
namespace {

PriceDataPtr PriceOf(const std::string& itemId)
{
    return WeaponTable::GetRowByIdWithLog(itemId)->PriceData();
}

// A missing price matches no type, so a true result also means that the price can be dereferenced
// and cast.
bool Costs(const PriceDataPtr& price, PriceType type)
{
    return price && price->priceType == type;
}

}

// Visits the whole list instead of stopping at the match, because the other cells have to lose
// their mark. The event goes out in mid-loop, so cells further down may still show their old mark
// while listeners run.
void ButtonUseWeaponManager::SelectItemUI(Ref<ButtonUseWeapon> ui)
{
    for (const Ref<ButtonUseWeapon>& cell : listItemUI) {
        cell->SetSelected(cell == ui);
        if (cell == ui)
            onSelectItemUI.Invoke(*cell);
    }
}

void ButtonUseWeaponManager::UnlockItemUI(std::string_view itemId)
{
    if (const Ref<ButtonUseWeapon> cell = Find(itemId))
        cell->SetUnlocked(true);
}

void ButtonUseWeaponManager::UnlockAllItemUI()
{
    for (const Ref<ButtonUseWeapon>& cell : listItemUI)
        cell->SetUnlocked(true);
}

void ButtonUseWeaponManager::OnFirstFrame()
{
    SpawnListItemUI();
    FillDataForAllItemUI();
    // The first row is selected whether or not it is unlocked. The table needs at least one row,
    // since at() throws on an empty list.
    SelectItemUI(listItemUI.at(0));
}

void ButtonUseWeaponManager::SpawnListItemUI()
{
    listItemUI.clear();
    TransformExtension::DestroyAllChild(*itemUiContainer);
    for (const auto& row : WeaponTable::Rows()) {
        const Ref<ButtonUseWeapon> cell = Instantiate(itemUiTemplate, {.parent = itemUiContainer});
        cell->object().name = row->id;
        cell->SetId(row->id);
        cell->onClick = Owned(this, [this, cell] { ItemUI_OnClick(*cell); });
        listItemUI.push_back(cell);
    }
}

void ButtonUseWeaponManager::FillDataForAllItemUI()
{
    for (const Ref<ButtonUseWeapon>& cell : listItemUI) {
        // Owned or free means unlocked. The flag is set first because UpdateUI shows whatever is
        // stored.
        cell->SetUnlocked(InventoryDI::HasInInventory(cell->Id()) || Costs(PriceOf(cell->Id()), PriceType::Free));
        cell->UpdateUI();
    }
}

void ButtonUseWeaponManager::ItemUI_OnClick(ButtonUseWeapon& ui)
{
    if (ui.IsUnlocked())
        SelectItemUI(ui);
    else
        BuyItem(ui.Id());
}

// Only ad and coin prices lead anywhere: for an IAP or missing price the tap does nothing.
void ButtonUseWeaponManager::BuyItem(const std::string& itemId)
{
    const PriceDataPtr price = PriceOf(itemId);
    if (Costs(price, PriceType::Ads))
        BuyItemWith_Ads(itemId);
    else if (Costs(price, PriceType::GameItem))
        BuyItemWith_GameItem(itemId, static_cast<const PriceData_GameItem&>(*price));
}

// The currency is checked before the balance, and coins are taken only when both pass. With 300
// coins and a price of 500, the toast appears and nothing else changes.
void ButtonUseWeaponManager::BuyItemWith_GameItem(const std::string& itemId, const PriceData_GameItem& price)
{
    if (price.gameItemId != MoneyDI::Coin().Id()) {
        Log::Error("No code for non-coin price yet");
    } else if (!MoneyDI::Coin().IsEnoughAmount(price.amount)) {
        ToastMultiple::Show("Not enough coin to unlock");
    } else {
        MoneyDI::Coin().Minus(price.amount);
        WeaponDI::Unlock(itemId);
        ShowBought(itemId);
    }
}

void ButtonUseWeaponManager::BuyItemWith_Ads(const std::string& itemId)
{
    // One ad is enough, however many the price names.
    OfferRewardedAd("weapon_item_ui_manager", "unlock", [bar = Ref<ButtonUseWeaponManager>(this), itemId] {
        // The unlock does not depend on the bar: if that is gone by now, the weapon is still
        // unlocked and only the cell's update is skipped.
        WeaponDI::Unlock(itemId);
        if (bar)
            bar->ShowBought(itemId);
    });
}

// The id has to be that of a listed cell. The event comes last, so its listeners find the cell
// already unlocked and selected.
void ButtonUseWeaponManager::ShowBought(const std::string& itemId)
{
    UnlockItemUI(itemId);
    SelectItemUI(itemId);
    onBought.Invoke(*Find(itemId));
}

Ref<ButtonUseWeapon> ButtonUseWeaponManager::Find(std::string_view itemId) const
{
    const auto found = std::ranges::find_if(listItemUI, [&](const auto& cell) { return cell->Id() == itemId; });
    return found != listItemUI.end() ? *found : nullptr;
}

}

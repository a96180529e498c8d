/*
 * Keeps a weapon cell's stored flags and its visible marks in step. Each setter writes its flag
 * and toggles the matching object, and the full refresh sends the stored flags through the same
 * setters again. A tap is only passed on to the callback, so the cell itself decides nothing about
 * selecting or buying.
 */
#include "game/torture/ui/button_use_weapon.h"

#include "data/items/game_item_table.h"
#include "data/items/weapon_table.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"

namespace bonko::inline Thudley {

void ButtonUseWeapon::SetUnlocked(bool unlocked)
{
    isUnlocked = unlocked;
    lockUI->SetActive(!unlocked);
}

void ButtonUseWeapon::SetSelected(bool selected)
{
    isSelected = selected;
    selectedUI->SetActive(selected);
}

void ButtonUseWeapon::UpdateUI()
{
    imageIcon->sprite = GameItemTable::GetIcon(id);
    UpdatePrice();
    SetSelected(isSelected);
    SetUnlocked(isUnlocked);
}

void ButtonUseWeapon::OnCreate()
{
    button->onClick.Add(this, &ButtonUseWeapon::Button_OnClick);
}

void ButtonUseWeapon::Button_OnClick()
{
    if (onClick)
        onClick();
}

// Both groups are switched before the type is examined, so a Free, IAP or missing price leaves
// both hidden. Only the last two are logged, since a free weapon has no price to show.
void ButtonUseWeapon::UpdatePrice()
{
    const PriceDataPtr price = WeaponTable::GetRowByIdWithLog(id)->PriceData();
    const PriceType type = price ? price->priceType : PriceType::Null;
    coinPriceContainer->SetActive(type == PriceType::GameItem);
    adsPriceContainer->SetActive(type == PriceType::Ads);
    if (type == PriceType::GameItem)
        textCoinPrice->SetText(std::to_string(static_cast<const PriceData_GameItem&>(*price).amount));
    else if (type == PriceType::IAP || type == PriceType::Null)
        Log::Error("Not code for price data: {}", price ? "IAP" : "Null");
}

}

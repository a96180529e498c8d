#pragma once

#include <vector>

#include "data/records/price_data.h"
#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "game/torture/ui/button_use_weapon.h"

namespace bonko::inline Thudley {

/// The weapon bar: a cell for each row of the weapon table. A tap selects a weapon, after buying it if need be.
class ButtonUseWeaponManager : public Component {
public:
    /// Whatever else is in it is destroyed.
    Ref<Object> itemUiContainer;
    Prefab<ButtonUseWeapon> itemUiTemplate;
    /// Also for the first selection, and for a cell that was selected already.
    Event<ButtonUseWeapon&> onSelectItemUI;
    /// After a weapon has been paid for and selected.
    Event<ButtonUseWeapon&> onBought;

    /// With none, or an unknown id, nothing is selected.
    void SelectItemUI(Ref<ButtonUseWeapon> ui);
    void SelectItemUI(std::string_view itemId) { SelectItemUI(Find(itemId)); }
    /// These change only the cells, not what the player owns.
    void UnlockItemUI(std::string_view itemId);
    void UnlockAllItemUI();

private:
    void OnFirstFrame() override;
    void SpawnListItemUI();
    void FillDataForAllItemUI();
    void ItemUI_OnClick(ButtonUseWeapon& ui);
    void BuyItem(const std::string& itemId);
    void BuyItemWith_GameItem(const std::string& itemId, const PriceData_GameItem& price);
    void BuyItemWith_Ads(const std::string& itemId);
    void ShowBought(const std::string& itemId);
    Ref<ButtonUseWeapon> Find(std::string_view itemId) const;

    std::vector<Ref<ButtonUseWeapon>> listItemUI;
};

}

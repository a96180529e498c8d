/*
 * Treats a weapon as unlocked when the inventory holds at least one of its id, so unlocking adds
 * one.
 */
#include "data/items/weapon_di.h"

#include "data/items/inventory_di.h"
#include "data/items/weapon_table.h"

namespace bonko::inline Thudley::WeaponDI {

bool IsUnlocked(std::string_view id)
{
    return InventoryDI::HasInInventory(id);
}

void Unlock(std::string_view id)
{
    if (IsUnlocked(id))
        Log::Warning("Bạn đã unlock item này rồi");
    else
        InventoryDI::Add(id);
}

void UnlockWeaponDefault()
{
    for (const auto& row : WeaponTable::Rows()) {
        const PriceDataPtr price = row->PriceData();
        // A weapon whose price cannot be read stays locked. Testing for unlocked ones here keeps
        // repeated calls from logging warnings.
        if (price && price->priceType == PriceType::Free && !IsUnlocked(row->id))
            Unlock(row->id);
    }
}

}

/*
 * Keeps the removal of ads as an inventory item, held or not held, and tells listeners when it is
 * set.
 */
#include "ads/policy/ads_di.h"

#include "base/global.h"
#include "data/items/game_item_ids.h"
#include "data/items/inventory_di.h"

namespace bonko::AdsDI {

bool IsRemovedAdsForever()
{
    return InventoryDI::HasInInventory(GameItemIdDefine::remove_ads_forever);
}

void SetRemovedAdsForeverStatus(bool status)
{
    InventoryDI::Singleton::SetAmount(GameItemIdDefine::remove_ads_forever, status ? 1 : 0);
    // Sent after the inventory call, and also when the status is the same as before.
    onRemoveAdsForeverChanged().Emit({status});
}

Subject<RemoveAdsForeverChangedData>& onRemoveAdsForeverChanged()
{
    return Global<Subject<RemoveAdsForeverChangedData>>();
}

}

/*
 * Keeps the owned food ids together with the shown id and its index. Loading, reloading and
 * stepping refresh the list from the inventory before they pick an index, and ShowFoodAt then sets
 * id, icon and labels together. While enabled, a change of the shown food leads through the same
 * path.
 */
#include "game/home/kitchen/bonko_food_selector.h"

#include "base/log.h"
#include "data/items/bonko_tables.h"
#include "data/items/game_item_table.h"
#include "data/items/inventory_di.h"
#include "data/records/bonko_di.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "game/home/draggable_ui.h"

namespace bonko::inline BonkoRoomSystem {

namespace {
constexpr const char* kNoFood = "Undefined";
}

bool BonkoFoodSelector::IsDragging() const
{
    return draggableFoodIcon->IsDragging();
}

void BonkoFoodSelector::OnCreate()
{
    buttonPrevFood->onClick.Add(this, &BonkoFoodSelector::LoadPrevFood);
    buttonNextFood->onClick.Add(this, &BonkoFoodSelector::LoadNextFood);
    draggableFoodIcon->OnStartDrag.Add(this, [this] { OnStartDrag.Invoke(); });
    draggableFoodIcon->OnEndDrag.Add(this, [this] { OnEndDrag.Invoke(); });
}

void BonkoFoodSelector::OnEnable()
{
    const auto onItemChanged = [this](const std::string& id) {
        if (id == currentFoodId)
            ReloadCurrentFood();
    };
    // Collected in disposables so that OnDisable ends it; otherwise each enabling would add
    // another subscription. The reload below makes up for changes missed while disabled.
    InventoryDI::OnGameItemChanged().SubscribeUntilDestroy(onItemChanged, this).AddTo(disposables);
    ReloadCurrentFood();
}

void BonkoFoodSelector::UpdateListFoodId()
{
    listFoodId = BonkoFoodDI::GetListFoodIdInInventory();
}

void BonkoFoodSelector::LoadFirstFood()
{
    UpdateListFoodId();
    ShowFoodAt(0);
}

void BonkoFoodSelector::LoadFood(std::string id)
{
    UpdateListFoodId();
    currentFoodIndex = IndexOf(id);
    if (currentFoodIndex < 0 && !id.empty())
        Log::Error("FoodId want load not in list");
    else
        ShowFoodAt(currentFoodIndex);
}

// A food that is still owned stays shown, wherever it now stands in the list. If it has run out,
// its old index is used: of three foods the middle one, index 1, gives way to the former third. If
// the last one at index 2 runs out, the minimum gives 1, and an emptied list gives -1, which shows
// nothing.
void BonkoFoodSelector::ReloadCurrentFood()
{
    UpdateListFoodId();
    if (currentFoodId.empty())
        ShowFoodAt(0);
    else if (const int index = IndexOf(currentFoodId); index >= 0)
        ShowFoodAt(index);
    else
        ShowFoodAt(std::min(currentFoodIndex, int(listFoodId.size()) - 1));
}

void BonkoFoodSelector::Step(int by)
{
    UpdateListFoodId();
    // Looked up afresh, because a purchase may have put another food before the shown one.
    const int next = IndexOf(currentFoodId) + by;
    const int last = int(listFoodId.size()) - 1;
    // Wraps both ways. With three foods, a step forward from 2 gives 3, which is past the last, so
    // 0; a step back from 0 gives -1, so 2.
    ShowFoodAt(next < 0 ? last : next > last ? 0 : next);
}

int BonkoFoodSelector::IndexOf(std::string_view id) const
{
    const auto found = std::ranges::find(listFoodId, id);
    return found == listFoodId.end() ? -1 : int(found - listFoodId.begin());
}

void BonkoFoodSelector::ShowFoodAt(int index)
{
    // The range is tested here, so callers may pass -1, or 0 for an empty list.
    const bool any = index >= 0 && index < int(listFoodId.size());
    currentFoodIndex = any ? index : -1;
    currentFoodId = any ? listFoodId[index] : std::string();
    imageFoodIcon->sprite = any ? GameItemTable::GetIcon(currentFoodId) : nullptr;
    textFoodAmount->SetText(any ? std::to_string(InventoryDI::GetAmount(currentFoodId)) : kNoFood);
    textFoodName->SetText(any ? BonkoFoodTable::GetName(currentFoodId) : kNoFood);
}

}

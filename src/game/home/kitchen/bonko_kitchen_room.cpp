/*
 * Runs the feeding of the character. The start of a drag opens the mouth, and its end decides
 * between not eating, refusing and eating. Eating raises the stat, takes one piece from the
 * inventory, announces it and, for two foods, starts a routine that acts on the character after a
 * delay. Poison also hides the room's interface, which returns once the revert of the death is
 * announced.
 */
#include "game/home/kitchen/bonko_kitchen_room.h"

#include "base/log.h"
#include "data/items/bonko_tables.h"
#include "data/items/inventory_di.h"
#include "data/records/bonko_di.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "framework/streams/global_stream.h"
#include "game/character/bonko.h"
#include "game/character/bonko_face.h"
#include "game/home/camera_controller.h"
#include "game/home/draggable_ui.h"
#include "game/home/kitchen/bonko_food_selector.h"
#include "game/popups/popup_bonko_food_shop_manager.h"
#include "game/popups/popup_overlay_all.h"

namespace bonko::inline BonkoRoomSystem {

namespace {

constexpr std::string_view kPoison = "food_9";
constexpr std::string_view kMedicine = "food_10";
/// From swallowing either of those to its effect.
constexpr float kDigestSeconds = 1;
constexpr float kReach = 100;

bool PointerIsOverHead()
{
    const auto hit = Physics::Raycast(CameraController::PointerRay(), kReach);
    // No mask is passed, so the tag decides: a hit on another collider counts as a miss.
    return hit && hit->collider->object().tag == "Head Area";
}

}

void BonkoKitchenRoom::OnCreate()
{
    for (const Ref<Button>& button : {buttonFoodShop, buttonFoodShopMid})
        button->onClick.Add(this, [] { PopupBonkoFoodShopManager::OpenWindow(); });
    InventoryDI::OnGameItemChanged().SubscribeUntilDestroy([this](const std::string&) { RefreshFoodControls(); }, this);
    // Undoes the hiding done by TakePoison and OnFirstFrame.
    GlobalStream::GamePlay::OnBonkoRevertDieCompleted().SubscribeUntilDestroy([this] { ui->SetActive(true); }, this);
    BonkoRoom::OnCreate();
    bonkoFoodSelector->OnStartDrag.Add(this, [this] { character->CharacterFace()->OpenMouth(); });
    bonkoFoodSelector->OnEndDrag.Add(this, &BonkoKitchenRoom::OnFoodDropped);
}

void BonkoKitchenRoom::OnEnable()
{
    // Comes before the load, so the selector is already switched on or off to suit the inventory.
    // Each enabling starts again from the first food.
    RefreshFoodControls();
    bonkoFoodSelector->LoadFirstFood();
}

void BonkoKitchenRoom::OnFirstFrame()
{
    // He may already be dead when the room starts, with no poison taken here that would have
    // hidden the interface.
    if (BonkoDI::IsDie())
        ui->SetActive(false);
    BonkoRoom::OnFirstFrame();
}

void BonkoKitchenRoom::RefreshFoodControls()
{
    // Without food, the middle shop button takes the place of the selector.
    const bool anyFood = BonkoFoodDI::AnyFoodInInventory();
    buttonFoodShopMid->object().SetActive(!anyFood);
    bonkoFoodSelector->object().SetActive(anyFood);
    buttonFoodShop->object().SetActive(true);
}

void BonkoKitchenRoom::OnFoodDropped()
{
    // A copy: eating the last piece moves the selector on.
    const std::string foodId = bonkoFoodSelector->CurrentFoodId();
    // The interruption has to be checked too: hiding the icon also ends the drag, and the pointer
    // may be over the head at that moment although nothing was dropped there.
    if (bonkoFoodSelector->draggableFoodIcon->WasInterrupted() || !PointerIsOverHead()) {
        character->CharacterFace()->Idle();
        Log::Info("Not eat");
    } else if (const auto objection = Objection(foodId)) {
        character->CharacterFace()->Refuse();
        Log::Info("{}", *objection);
    } else {
        Eat(foodId);
    }
}

// Gives the reason for the log, or nothing when he will eat. The two potions skip the fullness
// test, so a full devil can still take the medicine, while a full character that is no devil
// refuses it for the second reason.
std::optional<std::string_view> BonkoKitchenRoom::Objection(std::string_view foodId) const
{
    const bool isPotion = foodId == kPoison || foodId == kMedicine;
    // The progress is a float, so full means nearly 1.
    if (!isPotion && Approximately(BonkoDI::GetStatProgress(BonkoStatIdDefine::eat), 1))
        return "Refuse because full";
    if (foodId == kMedicine && !character->IsDevil())
        return "Refuse because is not devil";
    return std::nullopt;
}

void BonkoKitchenRoom::Eat(const std::string& foodId)
{
    BonkoDI::IncreaseStat(BonkoStatIdDefine::eat, float(BonkoFoodTable::GetPoint(foodId)));
    InventoryDI::Singleton::MinusAmount(foodId, 1);
    GlobalStream::GamePlay::OnBonkoEat().Emit(foodId);
    character->CharacterFace()->Chew();
    if (foodId == kPoison)
        StartRoutine(TakePoison());
    else if (foodId == kMedicine)
        StartRoutine(TakeMedicine());
}

Routine BonkoKitchenRoom::TakePoison()
{
    GlobalStream::GamePlay::OnBonkoEatPoison().Emit();
    // Hidden before the wait, not at the death, so the interface is already gone while the poison
    // works.
    ui->SetActive(false);
    co_await WaitSeconds{kDigestSeconds};
    character->Die();
}

Routine BonkoKitchenRoom::TakeMedicine()
{
    GlobalStream::GamePlay::OnBonkoEatMedicine().Emit();
    // The interface stays visible here, unlike with poison, so input is blocked for the wait
    // instead.
    InputBlock block;
    co_await WaitSeconds{kDigestSeconds};
    // Released by hand, because the block would otherwise last until the routine ends and still
    // hold while Healing is called.
    block.Release();
    character->Healing();
}

}

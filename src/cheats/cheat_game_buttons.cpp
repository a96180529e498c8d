/*
 * Carries out four presses of the developer menu: granting money, unlocking weapons, fetching the
 * push token and switching the in-game overlay. The handlers work straight on the shared stores
 * behind `MoneyDI`, `WeaponDI` and `CheatDI`, so a change is seen wherever those are read. The
 * labeled buttons build their caption from current state, so a handler that changes that state has
 * to refresh the label afterwards.
 */
#include "cheats/cheat_game_buttons.h"

#include "cheats/cheat_ui_in_game.h"
#include "data/items/weapon_di.h"
#include "data/items/weapon_table.h"
#include "data/money/money_di.h"
#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "game/cheat/cheat_di.h"
#include "game/torture/torture_scene.h"
#include "services/app/cloud_messaging_manager.h"

namespace bonko::inline CheatSystem {
namespace {

std::string_view NameOf(MoneyType type)
{
    switch (type) {
    case MoneyType::Coin: return "Coin";
    case MoneyType::Gem: return "Gem";
    case MoneyType::Null: break;
    }
    return "Null";
}

// Searches inactive objects too, because an overlay that is switched off must still be found to be
// switched on again.
Ref<CheatUiInGame> FindOverlay()
{
    return Scenes::FindComponent<CheatUiInGame>(Search::IncludeInactive);
}

}

// A `Null` type grants nothing and ends at the error log below the switch.
void ButtonCheat_AddMoney::Button_OnClick()
{
    // No where or reason: a developer's gift is no part of the economy's analytics.
    switch (moneyType) {
    case MoneyType::Coin: MoneyDI::Coin().Plus(Decimal(amount), std::nullopt); return;
    case MoneyType::Gem: MoneyDI::Gem().Plus(Decimal(amount), std::nullopt); return;
    case MoneyType::Null: break;
    }
    Log::Error("Not code for moneyType: {}", NameOf(moneyType));
}

std::string ButtonCheat_AddMoney::Caption() const
{
    return fmt::format("Add {} {}", amount, NameOf(moneyType));
}

void ButtonCheat_UnlockAllWeapon::Button_OnClick()
{
    // Weapons that are already owned are skipped, so pressing twice unlocks nothing a second time.
    for (const auto& row : WeaponTable::Rows()) {
        if (!WeaponDI::IsUnlocked(row->id))
            WeaponDI::Unlock(row->id);
    }
    // Comes after the loop, so the reloaded scene starts with the unlocks already made.
    if (Scenes::active().name == kTortureScene)
        LoadTortureScene();
}

void ButtonCheat_GetFirebaseMessagingToken::Button_OnClick()
{
    StartRoutine(GetToken());
}

Routine ButtonCheat_GetFirebaseMessagingToken::GetToken()
{
    // Polled once a frame without blocking the game. Canceled and faulted are ruled out before
    // `Result()` is read.
    const WaitToken<std::string> task = CloudMessagingManager::GetTokenAsync();
    while (task.IsUnfinished())
        co_await NextFrame{};
    if (task.IsCanceled()) {
        Log::Error("Get Firebase Messaging Token Task Canceled");
    } else if (task.IsFaulted()) {
        Log::Error("Get Firebase Messaging Token Task Error");
        Log::Exception(task.Exception());
    } else {
        // Whoever holds the token can message this device, so it goes where only the developer can paste it.
        Device::SetClipboard(task.Result());
        Log::Info("Firebase Messaging Token: ********");
    }
}

void ButtonCheat_EnableDisableCheatUiInGame::Button_OnClick()
{
    // Flipped before `UpdateUI`, which reads it. With no overlay in the scene the switch still
    // changes, and the next overlay applies it on its first frame.
    CheatDI::cheatUiInGame_IsOn() = !CheatDI::cheatUiInGame_IsOn();
    if (const Ref<CheatUiInGame> overlay = FindOverlay())
        overlay->UpdateUI();
    RefreshLabel();
}

std::string ButtonCheat_EnableDisableCheatUiInGame::Caption() const
{
    if (!FindOverlay())
        return "Cheat UI InGame instance not exist...";
    return CheatDI::cheatUiInGame_IsOn() ? "Disable Cheat UI InGame" : "Enable Cheat UI InGame";
}

}

/*
 * Connects the two buttons of the revive offer to the caller's actions, with a rewarded ad in
 * front of `revive`. The actions are read only when they are due, so they can be set or replaced
 * after `OnCreate`; an empty one is skipped.
 */
#include "game/popups/popup_ask_revive_manager.h"

#include "ads/core/rewarded_ad.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "ui/window/window_manager.h"

namespace bonko {

namespace {

/// By value, because an action may replace itself.
void RunIfSet(std::function<void()> action)
{
    if (action)
        action();
}

}

Ref<PopupAskReviveManager> PopupAskReviveManager::GetWindow()
{
    return WindowManager::GetWindow(kWindowName)->object().Get<PopupAskReviveManager>();
}

void PopupAskReviveManager::OnCreate()
{
    buttonRevive->onClick.Add(this, &PopupAskReviveManager::OfferRevive);
    buttonNo->onClick.Add(this, [this] { RunIfSet(noRevive); });
}

void PopupAskReviveManager::OfferRevive()
{
    OfferRewardedAd("popup ask revive", "revive", Owned(this, [this] { RunIfSet(revive); }));
}

}

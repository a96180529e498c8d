/*
 * Builds two coin popups on one shared layout: a heap of coins, the amount, a button for the ad, a
 * link to refuse and a coin counter. The shared builder fills the fields that both managers have
 * through `CoinOfferPopup`. It returns the ad button, because each manager keeps that in a member
 * of its own. One of the two also plays a sound when its window opens.
 */
#include "content/torture/reward_popup_prefabs.h"

#include "content/kit/kit.h"
#include "game/torture/ui/reward_popups.h"
#include "ui/audio/audio_asset.h"
#include "ui/window/window_manager.h"

namespace bonko::playground {
namespace {

// The position is measured from the middle of the heap.
struct HeapedCoin {
    Vec2 position;
    float size;
};

/// From the back to the front.
constexpr std::array<HeapedCoin, 8> kHeap{{{{-92, 84}, 140},
                                           {{100, 76}, 150},
                                           {{-196, -70}, 130},
                                           {{200, -74}, 126},
                                           {{-128, -30}, 160},
                                           {{132, -38}, 156},
                                           {{10, 108}, 130},
                                           {{0, -24}, 236}}};

void BuildCoinHeap(Object& parent)
{
    const auto heap = kit::Box(parent, "heap").Size(600, 400);
    kit::Rays(heap, "rays", 640);
    float phase = 0;
    for (const HeapedCoin& coin : kHeap) {
        // Eight coins give steps of 0.125, from 0.125 for the first to 1 for the last, so no two
        // of them sway in step.
        phase += 1.0f / kHeap.size();
        kit::Animate(kit::Icon(heap, "coin", "coin", coin.size).At(kit::Center, coin.position),
                     {.sway = 6, .drift = {0, 7}, .phase = phase});
    }
}

/// Gives the button that offers the ad.
Ref<Button> BuildOffer(CoinOfferPopup& offer, std::string_view title, std::string buttonName, std::string_view caption)
{
    // Without a close button, the ad button and the refusal are the choices built here.
    const auto popup = kit::Popup(offer.object(), title, {.closeButton = kit::CloseButton::None, .width = 860});
    offer.window = popup.window;
    BuildCoinHeap(popup.content);
    // Empty until an amount is known, but of a fixed size, so the layout does not depend on the
    // number.
    offer.textCoinReward = kit::Title(popup.content, "textCoinReward", "", 104).Size(720, 130);
    const auto accept = kit::AdButton(popup.content, std::move(buttonName), caption).Size(560, 160);
    kit::Animate(accept, {.pulse = 0.025f, .seconds = 1.1f});
    // Its room is kept while it is hidden, so that nothing jumps when it appears.
    offer.buttonRefuse = kit::LinkButton(kit::Box(popup.content, "refusal").Size(400, 84), "buttonRefuse", "No thanks");

    // Right over the playground's own counter.
    const auto counter = kit::CoinCounter(kit::SafeContent(offer.object()));
    // Size, corner and offset are those of the counter in `BuildAlwaysUI`, as is the unabbreviated
    // number. Change them together, or the two counters no longer line up.
    counter.Size(340, 88).At(kit::TopRight, {kit::kMargin, 48})->useAbbreviated = false;
    offer.coinDisplayer = counter;
    return accept;
}

void BuildTortureReward(Object& root)
{
    auto& popup = root.Add<PopupTortureRewardManager>();
    popup.buttonClaimReward = BuildOffer(popup, "Bonked!", "buttonClaimReward", "Claim");
    // Has to follow `BuildOffer`, which is what sets `popup.window`.
    popup.window->windowEvents.onOpen.Add(popup, [](const WindowEventData&) { PlaySound("sounds/ui/win"); });
}

void BuildRoomReward(Object& root)
{
    auto& popup = root.Add<PopupCompleteRoomRewardManager>();
    popup.buttonMultiReward = BuildOffer(popup, "Well done!", "buttonMultiReward", "Get x2");
}

}

void RegisterRewardPopups()
{
    WindowManager::RegisterWindowPrefab(PopupTortureRewardManager::kWindowName, BuildTortureReward);
    WindowManager::RegisterWindowPrefab(PopupCompleteRoomRewardManager::kWindowName, BuildRoomReward);
}

}

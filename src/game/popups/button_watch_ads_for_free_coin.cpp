/*
 * A click offers a rewarded ad, and its reward starts the shared rest, adds the coins and, if this
 * component still exists, shows the effect. Each update compares the rest with real time and shows
 * or hides the button to match.
 */
#include "game/popups/button_watch_ads_for_free_coin.h"

#include "ads/core/rewarded_ad.h"
#include "base/global.h"
#include "data/money/money_di.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"

namespace bonko {
namespace {

struct CoolDown {
    // Far enough back for the buttons to be ready at launch: 0 + 999 is over the default rest of
    // 180.
    float lastRealtimeCollect = -999;
};

}

void ButtonWatchAdsForFreeCoin::OnCreate()
{
    button->onClick.Add(this, &ButtonWatchAdsForFreeCoin::WatchAd);
}

void ButtonWatchAdsForFreeCoin::OnFirstFrame()
{
    textCoinValue->SetText(std::to_string(coinValue));
    ShowButtonIfReady();
}

bool ButtonWatchAdsForFreeCoin::IsReady() const
{
    return Time::realTime() - Global<CoolDown>().lastRealtimeCollect >= static_cast<float>(restSeconds);
}

void ButtonWatchAdsForFreeCoin::ShowButtonIfReady()
{
    button->object().SetActive(IsReady());
}

void ButtonWatchAdsForFreeCoin::WatchAd()
{
    if (!IsReady())
        return;
    // Without an owner: the coins are due even if the scene has gone by the time the ad ends.
    OfferRewardedAd("button_free_coin", "collect", [self = Ref<ButtonWatchAdsForFreeCoin>(this), coins = coinValue] {
        // The rest starts with the payment, not the click, so an ad that earns nothing leaves the
        // button ready.
        Global<CoolDown>().lastRealtimeCollect = Time::realTime();
        MoneyDI::Coin().Plus(coins);
        if (self)
            self->ShowCollected();
    });
}

void ButtonWatchAdsForFreeCoin::ShowCollected()
{
    button->object().SetActive(false);
    if (coinDisplayer)
        coinDisplayer->ShowPlusEffect(object(), coinValue);
}

}

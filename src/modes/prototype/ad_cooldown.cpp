/*
 * Keeps the wait between ad offers in a float owned by the caller; zero or less means the wait is
 * over.
 */
#include "modes/prototype/ad_cooldown.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/label.h"

namespace bonko::prototype {

void CountDownAds(float& timeBtwAds, const Ref<Label>& label)
{
    if (timeBtwAds <= 0)
        return;
    // Unscaled time keeps the wait running when the game is slowed or paused through the time
    // scale.
    timeBtwAds -= Time::unscaledDeltaTime();
    if (label)
        label->SetText(fmt::format("{:.0f} s", timeBtwAds));
}

void NotEnoughCoins(float& timeBtwAds, float startingTimeBtwAds, const Ref<Object>& offer, const Ref<Object>& playMore)
{
    if (timeBtwAds <= 0) {
        if (offer)
            offer->SetActive(true);
        timeBtwAds = startingTimeBtwAds;
    } else if (playMore) {
        playMore->SetActive(true);
    }
}

}

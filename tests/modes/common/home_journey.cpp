/*
 * Waits for a condition while closing ads, and reads the coins and happiness that journeys
 * compare.
 */
#include "modes/common/home_journey.h"

#include "data/money/money_di.h"
#include "data/records/bonko_di.h"
#include "playtest/target.h"

namespace bonko {

bool HomeJourney::PassAdsUntil(const std::function<bool()>& condition, double seconds)
{
    return game.WaitFor(
        [&] {
            if (playtest::Target("buttonCloseAd").IsTappable())
                game.Tap(playtest::Target("buttonCloseAd").UncoveredPoint());
            // Asked after the tap, so an ad's button is tapped even on the frame that ends the
            // wait.
            return condition();
        },
        seconds);
}

std::int64_t HomeJourney::Coins()
{
    return MoneyDI::Coin().Amount().ToLong();
}

float HomeJourney::Happiness()
{
    return BonkoDI::GetStatValue("happy");
}

}

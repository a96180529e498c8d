#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "playtest/driver.h"

namespace bonko {

/// A mini-game played from the home by touch, past the ads that come in its way.
class HomeJourney {
public:
    explicit HomeJourney(playtest::DriverOptions options = {.launch = {.scene = "Talking Mode"}})
        : game(std::move(options))
    {}

    /// Holds a moment later than a touch: a screen, a button.
    void Tap(const std::string& target) { game.Play(fmt::format("until tappable {0} within 10\n tap {0}", target)); }
    /// Closes a rewarded ad after its end.
    void FinishAd() { game.Play("until tappable buttonCloseAd within 5\n wait 3.2\n tap buttonCloseAd\n wait 0.5"); }
    /// Closes any interstitial that comes, until the condition holds; false if it does not within that many seconds.
    bool PassAdsUntil(const std::function<bool()>& condition, double seconds = 20);

    static std::int64_t Coins();
    static float Happiness();

    playtest::Driver game;
};

}

#pragma once

#include <gtest/gtest.h>

#include "data/money/money_di.h"
#include "playtest/driver.h"

namespace bonko {

/// The booted game, with its ads and wallets, played by touch: by default in a scene of widgets, with nothing of the
/// game's own in it.
class PlayedTest : public testing::Test {
protected:
    explicit PlayedTest(playtest::DriverOptions options = {.launch = {.scene = "Kit Gallery"}})
        : game(std::move(options))
    {}

    void Tap(const std::string& target) { game.Play(fmt::format("until tappable {0} within 5\n tap {0}", target)); }
    /// Closes the rewarded ad that is coming up, after or before its end.
    void FinishAd() { game.Play("until tappable buttonCloseAd within 3\n wait 3.2\n tap buttonCloseAd\n wait 1"); }
    void SkipAd() { game.Play("until tappable buttonCloseAd within 3\n tap buttonCloseAd\n wait 1"); }

    static std::int64_t Coins() { return MoneyDI::Coin().Amount().ToLong(); }
    static std::int64_t Gems() { return MoneyDI::Gem().Amount().ToLong(); }

    playtest::Driver game;
};

}

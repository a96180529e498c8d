#pragma once

#include <gtest/gtest.h>

#include "content/kit/kit.h"
#include "content/popups/home_buttons.h"
#include "data/money/money_di.h"
#include "engine/core/scenes.h"
#include "playtest/driver.h"

namespace bonko {

/// The booted game, in a scene with nothing but the buttons that lead to the home's popups.
class HomePopupsTest : public testing::Test {
protected:
    HomePopupsTest()
    {
        Scenes::Register("Buttons", [](Scene& scene) {
            const auto column = kit::Column(kit::Hud(scene.Create("hud"))).At(kit::TopRight, {28, 28});
            BuildSettingsButton(column);
            BuildMissionsButton(column);
            BuildFreeCoinButton(column, kit::CoinCounter(column, "hudCoins"));
        });
        game.Play("load Buttons\n until scene Buttons");
    }

    void Tap(const std::string& target) { game.Play(fmt::format("until tappable {0} within 3\n tap {0}", target)); }
    /// Closes the rewarded ad that is coming up, after or before its end.
    void FinishAd() { game.Play("until tappable buttonCloseAd within 3\n wait 3.2\n tap buttonCloseAd\n wait 0.5"); }
    void SkipAd() { game.Play("until tappable buttonCloseAd within 3\n tap buttonCloseAd\n wait 0.5"); }

    static std::int64_t Coins() { return MoneyDI::Coin().Amount().ToLong(); }
    static std::int64_t Gems() { return MoneyDI::Gem().Amount().ToLong(); }

    playtest::Driver game{{.launch = {.scene = "Kit Gallery"}}};
};

}

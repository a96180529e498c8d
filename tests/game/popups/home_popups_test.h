#pragma once

#include "content/kit/kit.h"
#include "content/popups/home_buttons.h"
#include "engine/core/scenes.h"
#include "game/played_test.h"

namespace bonko {

/// The booted game, in a scene with nothing but the buttons that lead to the home's popups.
class HomePopupsTest : public PlayedTest {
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
};

}

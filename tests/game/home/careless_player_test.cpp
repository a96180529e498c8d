#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "game/popups/popup_overlay_all.h"
#include "playtest/driver.h"
#include "playtest/failure.h"

namespace bonko {
namespace {

/// A player who buys anything, feeds him anything, poison included, washes, sleeps, revives him or not, and quits
/// at odd moments: the random taps of the monkey seldom get that far into the home.
class CarelessPlayer {
public:
    explicit CarelessPlayer(std::uint64_t seed) : game{{.launch = {.scene = "Talking Mode"}, .seed = seed}}
    {
        game.Play("set inventory/singleton/coin/amount long 1000000\n restart");
    }

    void TakeATurn()
    {
        if (Scenes::active().name != "Talking Mode")
            game.Play("load \"Talking Mode\"\n until scene \"Talking Mode\"");
        CloseAnyAd();
        TapIfYouCan("buttonRevive");
        switch (game.random().Range(0, 8)) {
        case 0: return TapIfYouCan(game.random().Pick(kRooms), 1);
        case 1:
            TapIfYouCan("eat", 1);
            TapIfYouCan("buttonFoodShop", 1);
            TapIfYouCan(fmt::format("food_{}/buttonBuy", game.random().Range(1, 11)));
            return TapIfYouCan("buttonClose", 1);
        case 2:
        case 7:
            TapIfYouCan("eat", 1);
            TapIfYouCan(game.random().Pick(kFoodArrows));
            return Drag("draggableFoodIcon");
        case 3: return Drag(game.random().Pick(kBathTools));
        case 4: return TapIfYouCan(game.random().Pick(kBedButtons), game.random().Range(0.f, 3.f));
        case 5: return game.Play(game.random().Value() < 0.1f ? "restart" : "monkey 2");
        case 6: return game.Wait(game.random().Range(0.f, 2.f));
        }
    }

    void CloseAnyAd()
    {
        if (Holds("tappable buttonCloseAd")) {
            game.Wait(game.random().Value() < 0.5f ? 0 : 3.2);
            TapIfYouCan("buttonCloseAd");
        }
    }

    playtest::Driver game;

private:
    static constexpr std::array kRooms{"happy", "eat", "clean", "sleep", "buttonPrevRoom", "buttonNextRoom"};
    static constexpr std::array kFoodArrows{"buttonPrevFood", "buttonNextFood", "nothing"};
    static constexpr std::array kBedButtons{"buttonSleep", "buttonWakeUp"};
    static constexpr std::array kBathTools{"draggableSoapIcon", "draggableShowerIcon"};

    bool Holds(const std::string& condition)
    {
        try {
            game.Play("expect " + condition);
            return true;
        } catch (const playtest::Failure&) {
            return false;
        }
    }

    void TapIfYouCan(const std::string& target, double thenWait = 0)
    {
        if (Holds("tappable " + target))
            game.Play(fmt::format("tap {}", target));
        game.Wait(thenWait);
    }

    void Drag(const std::string& icon)
    {
        if (Holds("tappable " + icon))
            game.Play(fmt::format("press {}\n move \"tag:Head Area\" {}\n release\n wait {}", icon,
                                  game.random().Range(0.1f, 1.f), game.random().Range(0.f, 2.f)));
    }
};

TEST(CarelessPlayerTest, WhateverHeDoesTheGameLogsNoErrorAndHandsTheInputBack)
{
    for (const std::uint64_t seed : {1, 2, 3}) {
        CarelessPlayer player(seed);
        for (int turn = 1; turn <= 300; ++turn) {
            player.TakeATurn();
            // A block lasts as long as what asked for it: a healing, a meal of medicine, a popup's animation.
            // An ad that comes with a resume holds the game, and the block with it, until it is closed.
            const auto inputIsFree = [&] {
                return player.game.WaitFor([] { return PopupOverlayAll::showQueueCount() == 0; }, 8);
            };
            ASSERT_TRUE(inputIsFree() || (player.CloseAnyAd(), inputIsFree())) << "seed " << seed << ", turn " << turn;
        }
        player.game.Quit();
    }
}

}
}

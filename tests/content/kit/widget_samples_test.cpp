/*
 * Plays one script through the sample scene, covering the coin counter, the burst's total, a swipe
 * between pages, a key and a tab.
 */
#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace bonko {
namespace {

TEST(WidgetSamplesTest, CoinsFlyInAndThePagesAnswerSwipesKeysAndTaps)
{
    playtest::Driver game({.launch = {.scene = "Widget Samples"}});
    // Half a second after the tap the counter must still read 200, since coins count only on
    // arrival.
    game.Play(R"(
        until text coinDisplayer 200
        tap buttonCoins
        wait 0.5
        expect text coinDisplayer 200
        until text coinDisplayer 250 within 2
        tap buttonBurst
        until log "Total: 3500" within 2

        press 0.9,0.8
        move 0.6,0.8 0.08
        release
        wait 1
        expect visible snacks
        expect not tappable buttonCoins

        key 1
        until tappable choice_5 within 2
        tap buttonTabRewards
        until tappable buttonCoins within 2
    )");
}

}
}

#pragma once

#include "content/kit/buttons.h"
#include "data/money/game_item_emission_and_fly_effect_ui.h"
#include "data/money/money_displayer.h"
#include "ui/widgets/gray_effect.h"

// Rewards burst and fly. The cells are drawn over every popup, wherever their builder was called.
namespace bonko::kit {

/// A `Counter` that follows a wallet, with its own burst.
View<MoneyDisplayer> CoinCounter(Object& parent, std::string name = "coinDisplayer");
View<MoneyDisplayer> GemCounter(Object& parent, std::string name = "gemDisplayer");

/// Bursts with their sounds. They take no room, so put them anywhere that is shown for as long as they fly.
View<EmissionAndFlyEffectUI> CoinBurst(Object& parent, std::string name = "coinBurst");
View<EmissionAndFlyEffectUI> GemBurst(Object& parent, std::string name = "gemBurst");
View<GameItemEmissionAndFlyEffectUI> ItemBurst(Object& parent, std::string name = "itemBurst");

/// Makes an object hop whenever a label's text changes, as when coins land on a counter.
void BumpWhenChanged(Object& object, Label& label);

/// Lets a reward that is not yet earned be grayed and locked with `SetGray`. Call it once the button is complete.
View<GrayEffectUI> Grayable(ButtonView button);

}

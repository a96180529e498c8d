#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace bonko {
class Button;
class Label;
inline namespace MoneyDisplayerSystem {
class MoneyDisplayer;
}
inline namespace Vorlan {
inline namespace WindowSystem {
class Window;
}
}
}

// What the level mini-games share at the end of a level: the pause and the ad before its screen, and the win's coins.
namespace bonko::inline GameModeSystem {

/// How long the win's coins take to count up on their label, and again when they are doubled.
inline constexpr float kWinRewardCountSeconds = 0.35f;
/// How long the doubling stands alone on a win screen before the ways on appear.
inline constexpr float kWinOfferSeconds = 1.5f;

/// A win screen that counts its coins up and offers to double them before it leads on or home.
struct WinRewardScreen {
    Ref<Window> window;
    Ref<Label> textReward;
    /// The coins fly into it.
    Ref<MoneyDisplayer> coinDisplayer;
    Ref<Button> buttonX2, buttonHome, buttonNext;
};

/// Holds the input for `seconds` of real time while the ending plays, then waits for the interstitial at `where`.
Routine HoldEndingThenInterstitial(float seconds, std::string_view where, std::string_view reason);

/// Counts a reward that has already been paid up on its label from nothing, while its coins fly from the label into
/// the counter, which is set back to show them arrive. The counter may be none.
void CountUpWinReward(Label& text, MoneyDisplayer* counter, int reward);

/// Offers the win's reward once more for a rewarded ad at `where`. The coins are paid when the ad is watched to the
/// end, even if the screen has gone by then; `paid` runs after them (give it an owner with `Owned`).
void OfferDoubledWinReward(std::string_view where, int reward, std::function<void()> paid,
                           std::string_view reason = "multi_win_reward");

/// Counts the label on from the reward to twice it, with the second coins flying into the counter, which may be none.
void CountUpDoubledWinReward(Label& text, MoneyDisplayer* counter, int reward);

/// Opens the screen on a reward that has already been paid: it counts up with input held, the doubling stands alone
/// on offer for `kWinOfferSeconds`, and then the ways on appear.
Routine RevealWinReward(WinRewardScreen screen, int reward);

/// The doubling was watched: its offer goes and the reward counts on to twice itself.
void ShowDoubledWinReward(const WinRewardScreen& screen, int reward);

}

/*
 * Runs the win and lose screens, whose buttons for leaving raise events and let the listener
 * decide what to load. Opening either screen activates its object, opens its window if it has one,
 * and starts a routine that sets up its buttons. The win screen also counts its reward up from 0
 * and offers to double it, so coinReward must be set before Open.
 */
#include "modes/lazy_jump/result_screens.h"

#include "data/money/money_displayer.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "framework/util/text_label_extension.h"
#include "modes/common/level_ending.h"
#include "modes/lazy_jump/game_manager.h"
#include "ui/window/window.h"

namespace bonko::LazyJump {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kButtonsDelaySeconds = 1.5f;

void Show(const Ref<Button>& button, bool shown)
{
    button->object().SetActive(shown);
}

void OpenWindow(Component& screen, const Ref<bonko::Window>& window)
{
    screen.object().SetActive(true);
    if (window)
        window->Open();
}

}

void LazyJumpWinUI::OnCreate()
{
    buttonNextLevel->onClick.Add(this, [this] { nextLevel.Invoke(); });
    buttonBackToHome->onClick.Add(this, [this] { backToHome.Invoke(); });
    buttonMultiCoinReward->onClick.Add(this, &LazyJumpWinUI::MultiCoinReward);
}

void LazyJumpWinUI::Open()
{
    OpenWindow(*this, window);
    StartRoutine(Opening());
}

Routine LazyJumpWinUI::Opening()
{
    Show(buttonNextLevel, false);
    Show(buttonBackToHome, false);
    Show(buttonMultiCoinReward, true);
    textReward->SetText("0");
    TextLabelExtension::DoTextNumber(*textReward, 0, coinReward, kCountSeconds);
    // The count ends after 0.5 seconds and the two leaving buttons come back at 1.5, so until then
    // the offer to double is the only one of the three on show.
    co_await WaitRealSeconds{kButtonsDelaySeconds};
    Show(buttonNextLevel, true);
    Show(buttonBackToHome, true);
}

void LazyJumpWinUI::MultiCoinReward()
{
    OfferDoubledWinReward(GameManager::kAdWhere, coinReward, Owned(this, [this] { ShowDoubled(); }), "multi_coin");
}

void LazyJumpWinUI::ShowDoubled()
{
    // With its button hidden, the offer cannot be pressed again after the doubling.
    Show(buttonMultiCoinReward, false);
    if (coinDisplayer)
        coinDisplayer->ShowPlusEffect(buttonMultiCoinReward->object());
}

void LazyJumpLoseUI::OnCreate()
{
    buttonReplayLevel->onClick.Add(this, [this] { replayLevel.Invoke(); });
    buttonBackToHome->onClick.Add(this, [this] { backToHome.Invoke(); });
}

void LazyJumpLoseUI::Open()
{
    OpenWindow(*this, window);
    StartRoutine(Opening());
}

Routine LazyJumpLoseUI::Opening()
{
    Show(buttonReplayLevel, true);
    Show(buttonBackToHome, true);
    co_await NextFrame{};
}

}

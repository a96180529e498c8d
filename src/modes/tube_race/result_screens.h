#pragma once

#include <memory>

#include "data/money/money_displayer.h"
#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "modes/tube_race/race_canvas.h"
#include "ui/audio/audio_asset.h"
#include "ui/window/window.h"

namespace bonko {
class Button;
class Label;
}

namespace bonko::TubeRace {

class Player;

/// What the three result screens share: their window, their way out, the MRec shown once the interstitial is over,
/// and the dimming overlay. Each records its result as it opens and offers its buttons last.
class ResultScreen : public Component {
public:
    Ref<bonko::Window> window;
    Ref<Button> buttonHome;
    /// Replay on a lost race, next level on a won one.
    Ref<Button> buttonReplay;
    Ref<Object> autoShowMRec;
    Ref<Object> overlay;

    /// Opens the screen; `delay` is the real-time wait before the interstitial.
    void Show(float delay);

protected:
    void OnCreate() override;
    virtual Routine Timeline(float delay) = 0;

    void ShowButtons(bool shown);
    /// The overlay, the interstitial and the MRec, after the wait with input blocked.
    Routine Reveal(float delay, const char* reason);
    /// Grows a banner in from `from` times its size.
    static void PopBanner(const Ref<Object>& banner, float from, float seconds, Ease ease);
};

/// The player's vehicle wrecked.
class LoseUI : public ResultScreen {
public:
    Ref<Object> failedBanner;
    std::shared_ptr<AudioAsset> playerExplosionSfx, loseSfx;

private:
    Routine Timeline(float delay) override;
};

/// Second to sixth.
class NotNumberOneUI : public ResultScreen {
public:
    Ref<Object> titleBanner, failedBanner;
    std::shared_ptr<AudioAsset> loseSfx;

private:
    Routine Timeline(float delay) override;
};

/// First place: the level advances and 150 coins are paid, doubled for a rewarded ad.
class NumberOneUI : public ResultScreen {
public:
    static constexpr int coinWinReward = 150;

    Ref<Object> titleBanner, rewardPanel;
    Ref<Label> textWinReward;
    Ref<Button> buttonX2WinReward;
    Ref<MoneyDisplayer> coinDisplayer;
    std::shared_ptr<AudioAsset> winSfx;

private:
    void OnCreate() override;
    Routine Timeline(float delay) override;
    void ButtonX2WinReward_OnClick();
    void ShowDoubledReward();
};

/// Opens the screen that the race's outcome calls for, and stops the music.
class GameOverPanelControl : public Component {
public:
    Ref<Player> player;
    Ref<LoseUI> loseUI;
    Ref<NotNumberOneUI> notNumberOneUI;
    Ref<NumberOneUI> numberOneUI;
    Ref<AudioSourceController> ascBgMusic;

    static Ref<GameOverPanelControl> Instance();

    void EnablePanel(GameState gameState);
    void ResetPanel();

private:
    void OnCreate() override;

    bool opened = false;
};

}

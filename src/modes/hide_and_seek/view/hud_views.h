#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/color.h"
#include "data/money/money_displayer.h"
#include "engine/core/component.h"
#include "modes/hide_and_seek/ui/units_holder.h"
#include "ui/audio/audio_asset.h"
#include "ui/widgets/progressor.h"
#include "ui/widgets/ui_particle_system.h"
#include "ui/window/window.h"

namespace bonko {
class Button;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
}

namespace bonko::HideAndSeek {

class Joystick;

/// The colours of the match clock.
class TimeCounterColors : public Component {
public:
    Color regular, green, pink;
};

/// The match HUD: the opening countdown, the clock, the player's coins, the stick and the arrow toward a seeker.
class GameHud : public Component {
public:
    Ref<Label> _txtTimeToHide, _txtTimeToHideLabel;
    Ref<TimeCounterColors> _colors;
    Ref<Label> _txtTimeLeft;
    /// The time bar; the clock's pill and the bar share a parent.
    Ref<Progressor> _imgTimeLeft;
    Ref<Label> _txtCoins;
    Ref<HideAndSeek::Joystick> Joystick;
    Ref<RectTransform> TrRadarIcon;

    void SetTimeToHideLabelText(std::string_view text);
    float TimeToHide() const { return _time; }
    /// Shows the whole seconds rounded up, pulsing at each change and fading out on 0.
    void SetTimeToHide(float value);
    int Coins() const { return _coins; }
    void SetCoins(int coins);
    /// Shows the time left of a match that began at `startTime`; true once it is up. Hidden, and never up, for a
    /// match without a time limit.
    bool SetTimeLeft(float startTime, float duration, bool isGreenTimeRemain);

private:
    int _roundedTime = -1000;
    int _coins = 0;
    float _time = 0;
};

/// The menu: hide or seek.
class MenuHud : public Component {
public:
    Ref<Button> BtnSeek, BtnHide;
    Ref<Label> TxtLevelName;
};

/// The row of slots that count caught units.
class UnitsHolderHud : public Component {
public:
    std::vector<Ref<Object>> _greenHolders, _yellowHolders;
    Ref<Object> _txtOnlyOneLeft;

    void SwitchToMode(bool isGreen, int maxCount);
    int Count() const { return slots.Count(); }
    void SetCount(int count);

private:
    void Show();

    UI::UnitsHolder slots;
};

/// The end screen's parts; `EndGameHudMediator` runs it.
class EndGameHud : public Component {
public:
    /// What the lose screen says, in its ribbon and under it.
    struct LoseWords {
        std::string title, tip;
    };

    Ref<bonko::Window> winUI, loseUI;
    Ref<Button> buttonNext_Win, buttonHome_Win, buttonX2WinReward, buttonReplay_Lose, buttonHome_Lose;
    Ref<Label> textWinReward;
    Ref<Label> loseTitle, loseTip;
    /// To a hider who was found, and to a seeker whose time ran out.
    LoseWords hiderLost, seekerLost;
    std::shared_ptr<AudioAsset> winSfx, loseSfx;
    Ref<UIParticleSystem> confettiVfx;
    Ref<MoneyDisplayer> coinDisplayer;
    Ref<GameHud> gameHud;
};

}

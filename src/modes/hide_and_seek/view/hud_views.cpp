/*
 * Draws the values the mediators hand over and keeps the little state needed to do so. The
 * countdown redraws only when its whole second changes, while the clock is redrawn on each call
 * and tells its caller when time is up. The slot row leaves its rules to a separate model and
 * copies that model's answers onto the scene objects after each change.
 */
#include "modes/hide_and_seek/view/hud_views.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/graphic.h"
#include "engine/gui/label.h"
#include "engine/tween/tween.h"
#include "modes/hide_and_seek/time_left.h"
#include "ui/widgets/progressor.h"

namespace bonko::HideAndSeek {

namespace {

constexpr float kPulseSeconds = 0.25f;
constexpr float kCountdownPulse = 2;
constexpr float kCoinsPulse = 1.2f;
constexpr float kFadeSeconds = 1;
/// From this many seconds left the clock turns green for a hider, pink for a seeker.
constexpr int kLastSeconds = 10;

// Grows the object and brings it back in two passes of 0.25 s, half a second in all. Killing the
// old tween and resetting the scale first keeps a pulse cut short from becoming the new resting
// size.
void Pulse(Object& object, float to)
{
    tween::Kill(&object);
    object.SetLocalScale(1.0f);
    tween::Scale(object, to, kPulseSeconds).SetLoops(2, LoopMode::Yoyo).BindTo(&object);
}

}

void GameHud::SetTimeToHideLabelText(std::string_view text)
{
    _txtTimeToHideLabel->SetText(text);
}

void GameHud::SetTimeToHide(float value)
{
    _time = value;
    // 2.3 shows as 3. The texts stay active at 0 so that the fade can be seen, and go off from -1
    // down.
    const int rounded = static_cast<int>(std::ceil(value));
    _txtTimeToHide->object().SetActive(rounded >= 0);
    _txtTimeToHideLabel->object().SetActive(rounded >= 0);
    // The tween sends many values per second; without this check the pulse would keep restarting.
    // The field starts at -1000, so the first countdown value gets through.
    if (rounded == _roundedTime)
        return;
    _roundedTime = rounded;
    if (!_txtTimeToHide->object().activeInHierarchy())
        return;
    _txtTimeToHide->SetText(std::to_string(rounded));
    Pulse(_txtTimeToHide->object(), kCountdownPulse);
    for (const Ref<Label>& text : {_txtTimeToHide, _txtTimeToHideLabel}) {
        tween::Kill(text.get());
        // Full alpha undoes a fade left from an earlier countdown.
        if (rounded != 0)
            text->color.a = 1;
        else
            tween::Alpha(text, 0.0f, kFadeSeconds).BindTo(text.get());
    }
}

void GameHud::SetCoins(int coins)
{
    Object& holder = *_txtCoins->object().parent();
    tween::Kill(&holder);
    // The scale of what was pulsed goes back, or two coins in a row would leave it enlarged.
    holder.SetLocalScale(1.0f);
    _coins = coins;
    _txtCoins->SetText(std::to_string(coins));
    // A reset to 0 shows no pulse.
    if (coins > 0)
        Pulse(holder, kCoinsPulse);
}

bool GameHud::SetTimeLeft(float startTime, float duration, bool isGreenTimeRemain)
{
    Object& clock = *_imgTimeLeft->object().parent();
    // Switches off the parent, so the bar goes along with it.
    clock.SetActive(duration > 0);
    if (duration <= 0)
        return false;
    const float remaining = RemainingTime(startTime, duration, Time::time());
    _txtTimeLeft->SetText(TimeLeftText(remaining));
    // 15 seconds left of 60 fill a quarter of the bar.
    _imgTimeLeft->SetValueAndAnimateValue(remaining / duration);
    Color color = _colors->regular;
    // 10.4 rounds up to 11 and keeps the regular colour; at 10.0 it changes.
    if (std::ceil(remaining) <= kLastSeconds)
        color = isGreenTimeRemain ? _colors->green : _colors->pink;
    _txtTimeLeft->color = color;
    if (const Ref<Object> fill = _imgTimeLeft->object().FindDescendant("fill"))
        if (const Ref<Graphic> graphic = fill->Get<Graphic>())
            graphic->color = color;
    return remaining <= 0;
}

void UnitsHolderHud::SwitchToMode(bool isGreen, int maxCount)
{
    slots.SwitchToMode(isGreen, maxCount);
    Show();
}

void UnitsHolderHud::SetCount(int count)
{
    slots.SetCount(count);
    Show();
}

void UnitsHolderHud::Show()
{
    // Both lists are read by the green list's index, so the yellow one must be at least as long.
    for (size_t index = 0; index < _greenHolders.size(); ++index) {
        const int slot = static_cast<int>(index);
        if (Object* parent = _greenHolders[index]->parent())
            parent->SetActive(slots.SlotShown(slot));
        _greenHolders[index]->SetActive(slots.GreenFilled(slot));
        _yellowHolders[index]->SetActive(slots.YellowFilled(slot));
    }
    if (_txtOnlyOneLeft)
        _txtOnlyOneLeft->SetActive(slots.OnlyOneLeft());
}

}

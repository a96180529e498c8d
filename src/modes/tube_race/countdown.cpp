#include "modes/tube_race/countdown.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/label.h"
#include "modes/tube_race/race_press.h"

namespace bonko::TubeRace {
namespace {

constexpr float kGoSeconds = 1;

}

void Timer::Show(bool shown)
{
    if (counter)
        counter->object().SetActive(shown);
    if (bg)
        bg->SetActive(shown);
}

void Timer::OnFirstFrame()
{
    isStart = false;
    Show(false);
}

void Timer::OnUpdate()
{
    if (PressedOnRace() && !isStart && !isFinish) {
        isStart = true;
        Show(true);
        // So that the first number is heard too.
        if (counter)
            counter->SetText("");
    }
    if (!isStart)
        return;
    if (time > 1) {
        time -= Time::deltaTime();
        ShowNumber(static_cast<int>(std::floor(std::fmod(time, 60.0f))));
        return;
    }
    time = 1;
    isStart = false;
    isFinish = true;
    if (counter)
        counter->SetText("GO !!");
    PlayIfSet(goSfx);
    StartRoutine(HideAfterGo());
}

void Timer::ShowNumber(int number)
{
    const std::string text = fmt::format("{}", number);
    if (!counter || counter->text() == text)
        return;
    // The last moment before the go can read 0 for a frame; only the numbers that count down are heard.
    if (tickSfx && number > 0)
        Play(tickSfx);
    counter->SetText(text);
}

Routine Timer::HideAfterGo()
{
    co_await WaitRealSeconds{kGoSeconds};
    Show(false);
}

}

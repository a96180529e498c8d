/*
 * Runs a repeating countdown: a routine changes the number once a second, and OnUpdate writes it
 * to the label every frame.
 */
#include "modes/prototype/count_down.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/label.h"

namespace bonko::prototype {

void CountDown::OnFirstFrame()
{
    InittimeLeft = timeLeft;
    Time::SetTimeScale(1);
    StartRoutine(Tick());
}

Routine CountDown::Tick()
{
    while (true) {
        co_await WaitSeconds{1};
        // Starting from 2, the first tick leaves 1 and the second shows the reward.
        if (--timeLeft > 0)
            continue;
        if (Reward)
            Reward->SetActive(true);
        timeLeft = InittimeLeft;
    }
}

void CountDown::OnUpdate()
{
    if (countdown)
        countdown->SetText(std::to_string(timeLeft));
}

}

/*
 * Blinks at random by counting one timer down: above zero the lids are up, below it they are down,
 * and once kBlinkSeconds have passed a new pause is drawn.
 */
#include "game/character/eyelids.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace bonko::inline CharacterSystem {
namespace {

constexpr float kBlinkSeconds = 0.11f;
constexpr float kShortestPause = 1.8f;
constexpr float kLongestPause = 4.5f;
constexpr float kDoubleBlinkChance = 0.2f;
constexpr float kDoubleBlinkPause = 0.14f;

}

void Eyelids::OnCreate()
{
    secondsToBlink = random.Range(kShortestPause, kLongestPause);
}

void Eyelids::OnLateUpdate()
{
    secondsToBlink -= Time::deltaTime();
    if (secondsToBlink < -kBlinkSeconds) {
        // About one blink in five is followed by another after 0.14 s.
        const bool again = random.Value() < kDoubleBlinkChance;
        secondsToBlink = again ? kDoubleBlinkPause : random.Range(kShortestPause, kLongestPause);
    }
    // The lids also stay down while the eye itself is inactive, whatever the timer says.
    const bool shut = secondsToBlink < 0 || !eye->activeSelf();
    lidsUp->SetActive(!shut);
    lidsDown->SetActive(shut);
}

}

/*
 * Drives the watcher's cycle with flags advanced each frame once pc->GmRun is set. mytimer counts
 * the green light down; then the watcher turns to the field while singagain times the stare; then
 * it turns back, which clears the flags and refills the timer. The runners read animcor to know
 * that they are watched.
 */
#include "modes/green_red_light/enem_ctr.h"

#include "base/global.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "modes/green_red_light/green_red_light_mode.h"
#include "modes/green_red_light/player_controller.h"
#include "modes/green_red_light/sound_manager.h"

namespace bonko::SquidGame {

namespace {

struct TheWatcher {
    Ref<enemCtr> instance;
};

void ShowLight(bool isGreen)
{
    const Ref<GreenRedLightMode> mode = GreenRedLightMode::Instance();
    if (!mode)
        return;
    mode->green->SetActive(isGreen);
    mode->red->SetActive(!isGreen);
}

}

Ref<enemCtr> enemCtr::Instance()
{
    return Global<TheWatcher>().instance;
}

void enemCtr::OnCreate()
{
    Ref<enemCtr>& instance = Global<TheWatcher>().instance;
    // The first watcher created keeps the slot; OnDestroy empties it only for its holder.
    if (!instance || instance.get() == this)
        instance = this;
    yaw = object().localEulerAngles().y;
}

void enemCtr::OnDestroy()
{
    if (Ref<enemCtr>& instance = Global<TheWatcher>().instance; instance.get() == this)
        instance = {};
}

void enemCtr::SetYaw(float degrees)
{
    // Wraps once, which is enough for steps under a full turn: -3 becomes 357.
    yaw = degrees < 0 ? degrees + 360 : degrees >= 360 ? degrees - 360 : degrees;
    object().SetLocalEulerAngles({0, yaw, 0});
}

void enemCtr::OnUpdate()
{
    if (!pc || !pc->GmRun)
        return;
    const float dt = Time::deltaTime();
    if (!firsttime)
        StartCycle();
    if (mytimer > 0 && !endcount)
        mytimer -= dt;
    // The turn speeds up with the cycle: 75 degrees a second in the first, 150 in the second.
    const float step = dt * static_cast<float>(i) * kTurnSpeed;
    if (mytimer <= 0 && !startturn) {
        endcount = true;
        TurnToField(step);
        // animcor, set by the routine, keeps it to one start a cycle. The light goes red as the
        // turn begins, not when it ends.
        if (!animcor)
            StartRoutine(singagain());
    }
    if (startturn)
        TurnBack(step);
    if (startturn && Yaw() >= kCycleEnds) {
        firsttime = endcount = startturn = animcor = false;
        // a was raised after the last song started, so it is already the next song's pitch: after
        // the first cycle, 4.7 / 1.2 gives about 3.9 seconds.
        mytimer = kSongSeconds / a;
        ShowLight(true);
    }
}

void enemCtr::StartCycle()
{
    ShowLight(true);
    if (i <= kLastCycle - 1)
        ++i;
    firsttime = true;
    if (const Ref<SoundManager> sounds = SoundManager::instance())
        sounds->sPlay("enem", a);
    // Raised after the song is played, so from 1 the pitches run 1, 1.2, 1.4 and on to 2, where i
    // has stopped at 5.
    if (a < kHighestPitch)
        a = 1 + kPitchStep * static_cast<float>(i);
}

void enemCtr::TurnToField(float step)
{
    // Yaw 0 needs its own test: the first step takes it below 0, SetYaw wraps it to just under
    // 360, and it goes down from there.
    if (yaw > kFacingField || yaw == 0)
        SetYaw(yaw - step);
}

void enemCtr::TurnBack(float step)
{
    // Never past the line: a long frame would otherwise carry it over 360, round to 0, and on for ever.
    if (yaw < kTurnedBack)
        SetYaw(std::min(yaw + step, kTurnedBack));
}

Routine enemCtr::singagain()
{
    animcor = true;
    ShowLight(false);
    co_await WaitSeconds{kStareSeconds};
    if (const Ref<SoundManager> sounds = SoundManager::instance())
        sounds->Play("search");
    co_await WaitSeconds{kSearchSeconds};
    startturn = true;
}

void enemCtr::OnDisable()
{
    if (const Ref<SoundManager> sounds = SoundManager::instance()) {
        sounds->stop("enem");
        sounds->stop("search");
    }
}

}

/*
 * Drives small cues of the torture screen: chimes for rising coins, a jumping heart for hits, and
 * a countdown for automatic fire. The chimes and the countdown poll their sources each frame,
 * while the heart waits for the weapon-hit event.
 */
#include "game/torture/feel/hud_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/gui/label.h"
#include "framework/streams/global_stream.h"
#include "game/torture/weapons/weapon_spawners.h"

namespace bonko::inline Thudley {
namespace {

constexpr float kSecondsBetweenChimes = 0.09f;
/// After a pause this long the chimes start again from the bottom.
constexpr float kRunBreakSeconds = 0.5f;
/// Semitones of a pentatonic scale, which sits well under any tune.
constexpr std::array kChimeNotes{0, 2, 4, 7, 9, 12, 9, 7, 4, 2};

constexpr float kHeartScale = 1.35f;
constexpr float kHeartSeconds = 0.3f;

}

void CoinChime::OnLateUpdate()
{
    const Decimal amount = counter->currentAnimateAmount();
    // The first frame has nothing to compare with, so the opening balance makes no sound; neither
    // does spending.
    const bool rose = lastAmount && amount > *lastAmount;
    lastAmount = amount;
    secondsSinceChime += Time::unscaledDeltaTime();
    // A rise that comes too early is dropped, not kept for later.
    if (rose && secondsSinceChime >= kSecondsBetweenChimes)
        Chime();
}

void CoinChime::Chime()
{
    // After note 9 comes note 0 again.
    note = secondsSinceChime > kRunBreakSeconds ? 0 : (note + 1) % static_cast<int>(kChimeNotes.size());
    secondsSinceChime = 0;
    PlayOnAudioSource(coinSfx, *source);
    // Twelve semitones double the pitch: note value 12 gives 2, and 0 gives 1.
    source->SetPitch(std::exp2(static_cast<float>(kChimeNotes[note]) / 12));
}

void HitCues::OnCreate()
{
    GlobalStream::Thudley::OnWeaponHit().SubscribeUntilDestroy([this](const OnWeaponHitData&) { OnHit(); }, this);
}

void HitCues::OnHit()
{
    hint->SetActive(false);
    // Otherwise the old jump would go on scaling the heart against the new one.
    jump.Kill();
    heart->SetLocalScale(kHeartScale);
    jump = tween::Scale(heart, 1.0f, kHeartSeconds).SetEase(Ease::OutBack);
}

void AutoFireClock::OnLateUpdate()
{
    const bool running = spawner->IsAutoRunning();
    offer->SetActive(!running);
    clock->SetActive(running);
    // Rounded up, so 0.2 seconds left still read as 1.
    if (running)
        textSeconds->SetText(std::to_string(CeilToInt(spawner->secondsLeft())));
}

}

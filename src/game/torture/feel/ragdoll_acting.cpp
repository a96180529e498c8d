/*
 * Two timers, a hit count and the side of the last hit drive most of what is seen here. A weapon
 * hit merely resets or bumps those values. The late update then turns them, together with health
 * and the pointer, into a face, a gaze, a wobble of glasses and tufts, and a flash. The physics
 * step separately pushes head and hand, so that swaying and waving stay forces on the ragdoll and
 * do not fight its joints.
 */
#include "game/torture/feel/ragdoll_acting.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/torture/ragdoll_character.h"

namespace bonko::inline Thudley {
namespace {

constexpr float kWinceSeconds = 0.55f;
/// Under steady fire he changes his grimace after so many hits.
constexpr int kHitsPerGrimace = 3;
constexpr float kWorriedHealth = 0.6f;
constexpr float kDizzyHealth = 0.25f;

constexpr float kFlashSeconds = 0.12f;
constexpr float kFlashStrength = 0.75f;
/// Hits that follow each other faster share a flash, so that automatic fire does not strobe.
constexpr float kSecondsBetweenFlashes = 0.34f;

constexpr float kWobbleDecay = 6;
constexpr float kWobbleRate = 26;
constexpr float kGlassesDegrees = 16;
constexpr float kTuftsDegrees = 38;

constexpr Vec2 kGazeDegrees{26, 20};
constexpr float kGazeRate = 14;

// Accelerations, and radians a second.
constexpr float kSway = 5;
constexpr float kSwayRate = 2.1f;
constexpr float kWaveLift = 42;
constexpr float kWaveSwing = 16;
constexpr float kWaveRate = 11;
/// Left in peace, he waves at the end of every such stretch.
constexpr float kSecondsPerWave = 5;
constexpr float kWaveSeconds = 1.6f;

// The name must match a child's name exactly; if none matches, the whole group is switched off.
void ShowOnly(Object& group, std::string_view name)
{
    for (Object* child : group.children())
        child->SetActive(child->name == name);
}

}

void RagdollActing::OnCreate()
{
    GlobalStream::Thudley::OnWeaponHit().SubscribeUntilDestroy([this](const OnWeaponHitData& hit) { OnHit(hit); },
                                                               this);
}

// Both timers start at 5 - 1.6 - 1 = 2.4 seconds, one second short of the wave that begins at 3.4.
// That is also past the wince and the flash, so he does not appear to have just been hit.
void RagdollActing::OnEnable()
{
    // He comes up waving.
    secondsSinceHit = secondsSinceFlash = kSecondsPerWave - kWaveSeconds - 1;
}

void RagdollActing::OnHit(const OnWeaponHitData& hit)
{
    ++hits;
    secondsSinceHit = 0;
    hitSide = Sign(hit.hitPos.x - head->position().x);
    // A hit inside the gap leaves the running flash to fade. With hits at 0, 0.1, 0.2, 0.3 and 0.4
    // seconds, those at 0 and 0.4 flash.
    if (secondsSinceFlash >= kSecondsBetweenFlashes)
        secondsSinceFlash = 0;
}

void RagdollActing::OnPhysicsStep()
{
    const float now = Time::time();
    head->AddForce(kRight * kSway * std::sin(now * kSwayRate), ForceMode::Acceleration);
    // He waves from 3.4 to 5 seconds after the last hit, again from 8.4 to 10, and so on. A new
    // hit restarts the count, so steady fire keeps his hand down.
    if (health() > kDizzyHealth && Repeat(secondsSinceHit, kSecondsPerWave) > kSecondsPerWave - kWaveSeconds)
        wavingHand->AddForce({kWaveSwing * std::sin(now * kWaveRate), kWaveLift, 0}, ForceMode::Acceleration);
}

void RagdollActing::OnLateUpdate()
{
    const Face face = ChooseFace();
    ShowOnly(*eyes, face.eyes);
    ShowOnly(*mouth, face.mouth);
    dizzyStars->SetActive(health() <= kDizzyHealth);
    WatchFinger();
    ShowRecoil();
    // The timers advance after drawing, so the first frame after a hit still sees 0 and shows the
    // wobble at its full swing.
    secondsSinceHit += Time::deltaTime();
    secondsSinceFlash += Time::deltaTime();
}

float RagdollActing::health() const
{
    // A fraction, not points: the thresholds compare against it, so the maximum must stay above
    // zero.
    return character->CurrentHp() / character->MaxHp();
}

RagdollActing::Face RagdollActing::ChooseFace() const
{
    static constexpr std::array kGrimaces{Face{"eyes_squeezed", "mouth_open"}, Face{"eyes_dizzy", "mouth_open"},
                                          Face{"eyes_squeezed", "mouth_wobbly"}, Face{"eyes_open", "mouth_open"}};
    // The order of the tests is their priority: a fresh hit hides dizziness, which hides worry
    // about the finger. Hits 1 and 2 give the first grimace, 3 to 5 the second, and hit 12 comes
    // round to the first again.
    if (secondsSinceHit < kWinceSeconds)
        return kGrimaces[hits / kHitsPerGrimace % kGrimaces.size()];
    if (health() <= kDizzyHealth)
        return {"eyes_dizzy", "mouth_wobbly"};
    if (Input::pointerHeld())
        return {"eyes_open", "mouth_wobbly"};
    return {"eyes_open", health() <= kWorriedHealth ? "mouth_frown" : "mouth_smile"};
}

void RagdollActing::WatchFinger()
{
    Vec2 gaze{0};
    if (const Ref<Camera> camera = Camera::Main(); camera && Input::pointerHeld()) {
        const Vec2 onScreen = camera->WorldToScreenPoint(glasses->position());
        // Just the direction to the finger counts, not its distance. With no finger down the gaze
        // stays zero and the pupils drift back to the middle.
        gaze = Normalized(Input::pointerPosition() - onScreen) * kGazeDegrees;
    }
    // He faces the camera, so both of his axes run against the screen's.
    const Quat turn = Euler(-gaze.y, -gaze.x, 0);
    for (const Ref<Object>& pupil : pupils)
        pupil->SetLocalRotation(Slerp(pupil->localRotation(), turn, kGazeRate * Time::deltaTime()));
}

void RagdollActing::ShowRecoil()
{
    // The cosine starts at 1, so the jerk is greatest at the moment of impact. After half a second
    // about a twentieth of it is left.
    const float wobble = hitSide * std::exp(-kWobbleDecay * secondsSinceHit) * std::cos(kWobbleRate * secondsSinceHit);
    glasses->SetLocalEulerAngles({0, 0, wobble * kGlassesDegrees});
    tufts->SetLocalEulerAngles({0, 0, -wobble * kTuftsDegrees});
    // Rewritten every frame: 0.75 at the start of a flash, 0.375 after 0.06 seconds, and 0 from
    // 0.12 on.
    character->renderer->material(0).flash.a = kFlashStrength * (1 - Clamp01(secondsSinceFlash / kFlashSeconds));
}

}

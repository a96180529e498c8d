/*
 * Turns the joystick into the player's run and reports how it ends. OnUpdate checks for steering
 * under the watcher's eye and for the end of the countdown, turns the runner and records move; the
 * physics step reads move, keeps the body within bounds and sets its velocity. A death plays out
 * over the delays in dieplayer before it calls Lose, while touching the finish calls Win at once.
 */
#include "modes/green_red_light/player_controller.h"

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/green_red_light/enem_ctr.h"
#include "modes/green_red_light/green_red_light_mode.h"
#include "modes/green_red_light/runner_shot.h"
#include "modes/green_red_light/sound_manager.h"
#include "ui/input/joystick.h"

namespace bonko::SquidGame {

namespace {
struct MoveSwitch {
    bool canMove = false;
};
}

bool& PlayerController::canMove()
{
    return Global<MoveSwitch>().canMove;
}

void PlayerController::OnFirstFrame()
{
    Application::SetTargetFrameRate(kTargetFrameRate);
    canMove() = true;
}

Vec3 PlayerController::Steering() const
{
    const Vec2 axis = joystick->Axis();
    // The stick's up and down become z, the direction of the finish.
    return Vec3(axis.x, 0, axis.y);
}

void PlayerController::OnUpdate()
{
    if (GmRun && !die && !win) {
        // Tests the stick rather than the body's velocity, so letting go counts as standing still
        // at once. animcor stays set while the watcher turns back, so moving then is caught too.
        if (Steering() != Vec3(0) && enemCtr::Instance() && enemCtr::Instance()->animcor) {
            die = true;
            StartRoutine(dieplayer());
        }
        FollowFinger();
    } else if (die && !chwya) {
        // Between being caught and being shot the runner still answers the stick; dieplayer ends
        // that by setting chwya.
        FollowFinger();
    }
    const Ref<GreenRedLightMode> mode = GreenRedLightMode::Instance();
    if (mode && mode->time <= 0 && !win && !die) {
        die = true;
        // Tells the mode's lose screen to use its time-up title.
        outOfTime = true;
        StartRoutine(dieplayer());
    }
}

void PlayerController::FollowFinger()
{
    const Vec3 heading = Steering();
    move = heading != Vec3(0);
    // A zero heading has no direction to look in, so a released stick keeps the last facing.
    if (move) {
        animator->Play("run");
        object().SetRotation(LookRotation(heading));
    }
    // Speed 0 holds the run animation in mid-stride, which is how standing still looks here.
    animator->speed = move ? 1.0f : 0.0f;
}

void PlayerController::OnPhysicsStep()
{
    if (!HasControl())
        return;
    Vec3 position = object().position();
    position.x = std::clamp(position.x, -maxX, maxX);
    position.z = std::clamp(position.z, -maxZ, maxZ);
    // Written back only when the clamp changed something, which leaves the body's movement to the
    // physics otherwise.
    if (position != object().position())
        object().SetPosition(position);
    if (canMove()) {
        if (move)
            Move();
        else
            thisRigidbody->SetVelocity(Vec3(0));
    }
}

void PlayerController::Move()
{
    // Normalizing makes a slight tilt run as fast as a full one. moveSpeed is scaled by the step,
    // so it is not in units a second: 200 with a step of 0.02 s would give 4.
    thisRigidbody->SetVelocity(Normalized(Steering()) * moveSpeed * Time::kPhysicsStep);
}

void PlayerController::OnCollisionEnter(const Collision& collision)
{
    if (collision.collider && collision.collider->object().tag == "win" && !win) {
        win = true;
        winplayer();
    }
}

Routine PlayerController::dieplayer()
{
    co_await WaitSeconds{kShotDelaySeconds};
    chwya = true;
    boxCollider->isTrigger = true;
    // Nothing steers it any more, and it would slide on for ever.
    thisRigidbody->SetVelocity(Vec3(0));
    PlayShot();
    co_await WaitSeconds{kHitDelaySeconds};
    if (const Ref<SoundManager> sounds = SoundManager::instance())
        sounds->Play("hit2");
    FallShot(object(), *animator);
    // Reported after the shot and the fall, so the mode's ending starts with the runner already
    // hit.
    if (const Ref<GreenRedLightMode> mode = GreenRedLightMode::Instance())
        mode->Lose();
}

void PlayerController::winplayer()
{
    object().SetEulerAngles({0, 180, 0});
    thisRigidbody->SetVelocity(Vec3(0));
    // FollowFinger may have left the speed at 0, which would freeze the win animation on its first
    // frame.
    animator->speed = 1;
    animator->Play("win");
    if (const Ref<GreenRedLightMode> mode = GreenRedLightMode::Instance()) {
        mode->wineffet->SetActive(true);
        mode->Win();
    }
}

}

/*
 * Runs one computer runner. Each frame it reads the watcher's animcor: while that is clear the
 * runner is driven forward, and once it is set a routine draws whether the runner freezes or keeps
 * moving and is shot. The flags die and win take it out of this loop, and onetime holds the draw
 * to once a red light.
 */
#include "modes/green_red_light/ai_player.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/green_red_light/enem_ctr.h"
#include "modes/green_red_light/green_red_light_mode.h"
#include "modes/green_red_light/player_controller.h"
#include "modes/green_red_light/runner_shot.h"
#include "modes/green_red_light/sound_manager.h"

namespace bonko::SquidGame {

void aiplayer::OnFirstFrame()
{
    speed = Random().Range(2.8f, 3.4f);
    animator->Play(fmt::format("idle{}", Random().Range(1, kIdles + 1)));
}

void aiplayer::OnUpdate()
{
    const Ref<GreenRedLightMode> mode = GreenRedLightMode::Instance();
    if (!mode || mode->battleState() != BattleState::None)
        return;
    if (pc->GmRun && !die && !win) {
        if (ec->animcor) {
            // Drawn again on each frame of the red light; the last draw becomes the pace of the
            // next green.
            speed = Random().Range(3.0f, 4.0f);
            if (!onetime)
                StartRoutine(stayordie());
        } else {
            onetime = false;
            RunOnGreen();
        }
    }
    if (mode->time <= 0 && !win && !die) {
        // Set before the routine, whose draw can set die but not clear it, so the runner is shot
        // whichever way the draw falls.
        die = true;
        StartRoutine(stayordie());
    }
}

void aiplayer::RunOnGreen()
{
    if (!firsttime) {
        firsttime = true;
        // Drawn on the first green and kept, so a runner's stride rate stays its own for the
        // level.
        a = Random().Range(1.0f, 1.3f);
        // Out of step with one another.
        animator->Play("run", 0, Random().Range(0.0f, 20.0f));
    } else {
        animator->Play("run");
    }
    rigidbody->SetVelocity(kForward * speed);
    animator->speed = a;
}

Routine aiplayer::stayordie()
{
    onetime = true;
    // Draws 1, 2 or 3. On a 2 the runner keeps its velocity and so moves on through the red light;
    // otherwise it stops here.
    if (Random().Range(1, 4) == 2) {
        die = true;
        animator->speed = 1;
    } else {
        animator->speed = 0;
        rigidbody->SetVelocity(Vec3(0));
    }
    co_await WaitSeconds{Random().Range(0.5f, 0.8f)};
    animator->speed = 0;
    co_await WaitSeconds{Random().Range(0.8f, 1.5f)};
    if (!die)
        co_return;
    // A trigger gives no contact response, so the fallen runner does not block the others.
    boxCollider->isTrigger = true;
    rigidbody->SetVelocity(Vec3(0));
    PlayShot();
    co_await WaitSeconds{kHitDelaySeconds};
    if (const Ref<SoundManager> sounds = SoundManager::instance())
        sounds->Play(femal ? "hit1" : "hit2");
    FallShot(object(), *animator);
    Destroy(Ref<Object>(object()), kRemainsSeconds);
}

void aiplayer::OnCollisionEnter(const Collision& collision)
{
    if (!collision.collider || collision.collider->object().tag != "win")
        return;
    win = true;
    object().SetEulerAngles({0, 180, 0});
    rigidbody->SetVelocity(Vec3(0));
    animator->Play("idle2");
}

}

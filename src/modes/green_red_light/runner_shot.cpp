/*
 * Gives any shot runner the same sound, burst and fall. PlayShot and FallShot do not depend on
 * each other, and each leaves out the part that needs a singleton when there is no instance.
 */
#include "modes/green_red_light/runner_shot.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "modes/green_red_light/green_red_light_mode.h"
#include "modes/green_red_light/sound_manager.h"

namespace bonko::SquidGame {

namespace {
/// Where on a runner the stuffing bursts out.
constexpr Vec3 kBurstHeight{0, 1.3f, 0};
constexpr int kFalls = 4;
}

void PlayShot()
{
    // Range leaves out its upper bound, so this is 1 or 2; FallShot adds 1 to kFalls for the same
    // reason.
    const int shot = Random().Range(1, 3);
    if (const Ref<SoundManager> sounds = SoundManager::instance())
        sounds->Play(fmt::format("fire{}", shot));
}

void FallShot(Object& runner, Animator& animator)
{
    if (const Ref<GreenRedLightMode> mode = GreenRedLightMode::Instance())
        Instantiate(mode->bloodeefect,
                    {.parent = runner, .edit = [](Object& burst) { burst.SetLocalPosition(kBurstHeight); }});
    animator.speed = 1;
    animator.Play(fmt::format("die{}", Random().Range(1, kFalls + 1)));
}

}

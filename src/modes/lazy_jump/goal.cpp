/*
 * Decides when the level is won, by one of two routes. Without fires, the character or a target
 * entering the trigger runs GoalSequence. With fires, OnUpdate waits until fireStopCount, which is
 * raised from outside this class, equals the number of fires counted at the first frame. Both
 * routes report the win and remove the Player, which ends the launches.
 */
#include "modes/lazy_jump/goal.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "modes/lazy_jump/audio_manager.h"
#include "modes/lazy_jump/fire.h"
#include "modes/lazy_jump/game_manager.h"
#include "modes/lazy_jump/player.h"
#include "modes/lazy_jump/prop_contacts.h"

namespace bonko::LazyJump {
namespace {

void DestroyLauncher()
{
    if (const Ref<Player> player = Player::Find())
        bonko::Destroy(Ref<Component>(player.get()));
}

void DestroyOwnBox(Object& goal)
{
    if (const Ref<BoxCollider> box = goal.Get<BoxCollider>())
        bonko::Destroy(Ref<Component>(box.get()));
}

}

Ref<Win> Win::Find()
{
    return Scenes::FindComponent<Win>();
}

void Win::OnFirstFrame()
{
    fireCount = static_cast<int>(Scenes::FindComponents<Fire>().size());
    if (fireCount > 0) {
        isFire = true;
        DestroyOwnBox(object());
    }
}

void Win::OnUpdate()
{
    if (!isFire || fireCount != fireStopCount)
        return;
    // Cleared at once, so that the win is not repeated on the next update.
    isFire = false;
    if (winParticle)
        winParticle->SetActive(true);
    PlaySound("WinParticle");
    WinLevel();
    DestroyLauncher();
    for (const Ref<FireExtinguisher>& extinguisher : Scenes::FindComponents<FireExtinguisher>())
        if (const Ref<AudioSource> hiss = extinguisher->object().Get<AudioSource>())
            hiss->Stop();
    for (const Ref<Fire>& fire : Scenes::FindComponents<Fire>())
        bonko::Destroy(Ref<Component>(fire.get()));
    if (const Ref<Object> bubble = Scenes::Find("Help_bubble"))
        bonko::Destroy(bubble);
}

void Win::GoalSequence()
{
    if (winParticle)
        winParticle->SetActive(true);
    PlaySound("WinParticle");
    WinLevel();
    DestroyLauncher();
    DestroyOwnBox(object());
}

void Win::OnTriggerEnter(Collider& other)
{
    if (IsPlayer(other) && !isFootBallNet) {
        // Must come before GoalSequence, which destroys the Player through which CharacterRoot
        // finds this body.
        if (Rigidbody* root = CharacterRoot())
            root->SetKinematic(true);
        GoalSequence();
    } else if (IsTarget(other)) {
        GoalSequence();
        // Cuts loose the target's parent, or the target itself if it has none. A body is added
        // where there is none, as a ball gives its own up when it is caught.
        Object& loose = other.object().parent() ? *other.object().parent() : other.object();
        loose.SetParent(nullptr);
        if (!loose.Get<Rigidbody>())
            loose.Add<Rigidbody>();
    }
}

}

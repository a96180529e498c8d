/*
 * Looks up each clip event of the animator in two maps by its name, and plays what it finds.
 */
#include "game/character/clip_cues.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "ui/audio/audio_asset.h"

namespace bonko::inline CharacterSystem {

void ClipCues::OnCreate()
{
    object().Require<Animator>().onEvent.Add(this, &ClipCues::OnCue);
}

void ClipCues::OnCue(const std::string& name)
{
    // The lookups are independent, and a name found in neither map is ignored.
    if (const auto sound = sounds.find(name); sound != sounds.end())
        Play(sound->second);
    if (const auto effect = effects.find(name); effect != effects.end())
        effect->second->Play();
}

}

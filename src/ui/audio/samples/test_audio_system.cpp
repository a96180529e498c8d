/*
 * Polls four number keys each frame and calls the audio manager for those pressed. The checks are
 * independent, so keys pressed in the same frame all take effect.
 */
#include "ui/audio/samples/test_audio_system.h"

#include "engine/input/input.h"
#include "ui/audio/audio_manager.h"

namespace bonko::inline Vorlan::inline AudioSystem {

void TestAudioSystem::OnUpdate()
{
    if (Input::KeyDown("0"))
        AudioManager::Play(importantClick);
    if (Input::KeyDown("1"))
        AudioManager::SetVolumeAndSave(VolumeType::Music, musicVolume);
    if (Input::KeyDown("2"))
        AudioManager::SetVolumeAndSave(VolumeType::SFX, sfxVolume);
    if (Input::KeyDown("3"))
        AudioManager::SetVolumeAndSave(VolumeType::UI, uiVolume);
}

}

/*
 * Plays sounds through the audio manager and checks the pooled controllers behind them. A
 * controller is taken for each sound, goes back to the pool when the sound ends or is stopped, and
 * is handed out again. The fixture writes two small sounds and registers an empty scene, so that
 * tests can also follow the pool through scene changes. Frames must run for sounds to end and for
 * the pool to be trimmed.
 */
#include "ui/audio/audio_manager.h"

#include "engine/core/scenes.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest()
    {
        // This sound names no group and is expected on SFX.
        WriteAsset("sounds/beep.sound.json", R"({"layers": [{}]})");
        WriteAsset("sounds/tune.sound.json", R"({"group": "Music", "layers": [{}]})");
        Scenes::Register("next", [](Scene&) {});
    }

    static size_t ControllerCount()
    {
        // Counts the controllers that exist, idle ones included, whereas `totalController` leaves
        // out those back in the pool.
        return Scenes::FindComponents<AudioSourceController>(Search::IncludeInactive).size();
    }
};

TEST_F(AudioManagerTest, EachSoundIsHeardOnItsChannel)
{
    for (const auto& [path, group] :
         {std::pair{"sounds/beep", "SFX"}, {"sounds/tune", "Music"}, {"sounds/ui/click", "UI"}})
        EXPECT_EQ(PlaySound(path)->OutputAudioMixerGroup()->parameter, group);
    EXPECT_TRUE(Scenes::Find("[ASC] click"));

    AudioSource& own = Object::Create("own").Add<AudioSource>();
    PlayOnAudioSource(LoadSound("sounds/tune"), own);
    AudioManager::SetVolume(VolumeType::Music, 0);
    EXPECT_TRUE(own.isPlaying());
    EXPECT_EQ(own.mixerGroup()->gain(), 0);
    // Three sounds went through `PlaySound`; the one on the test's own source takes no controller.
    EXPECT_EQ(AudioSourceController::totalController(), 3);
}

TEST_F(AudioManagerTest, OnlyASoundThatHasEndedReturnsToThePool)
{
    const auto once = PlaySound("sounds/beep");
    const auto looping = PlaySound("sounds/beep");
    const auto paused = PlaySound("sounds/beep");
    looping->SetLoop(true);
    paused->Pause();
    RunSeconds(1);
    EXPECT_FALSE(once->InUse());
    // The looping and the paused sound still hold their controllers, though a second is enough for
    // a beep to end.
    EXPECT_EQ(AudioSourceController::totalController(), 2);

    const int position = looping->audioSource->samplePosition();
    // `Play` on a sound that is already playing must not rewind it; `PlayFromStart` does.
    looping->Play();
    EXPECT_EQ(looping->audioSource->samplePosition(), position);
    looping->PlayFromStart();
    EXPECT_EQ(looping->audioSource->samplePosition(), 0);

    paused->UnPause();
    RunSeconds(1);
    EXPECT_EQ(AudioSourceController::totalController(), 1);
}

TEST_F(AudioManagerTest, AReusedControllerKeepsNothingOfItsLastSound)
{
    const auto first = PlaySound("sounds/tune");
    first->SetLoop(true);
    first->audioSource->SetPitch(2);
    // The fade lasts a second and is stopped after 5 frames. If it lived on, it would lower the
    // volume of the next sound on the same source.
    tween::Volume(first->audioSource, 0, 1);
    RunFrames(5);
    first->Stop();
    // A second stop must not put the controller into the pool twice, or two sounds would later
    // share it.
    first->Stop();

    const auto second = PlaySound("sounds/beep");
    EXPECT_EQ(second, first);
    EXPECT_NE(PlaySound("sounds/beep"), second);
    RunFrames(5);
    EXPECT_TRUE(second->audioSource->isPlaying());
    EXPECT_FALSE(second->Loop());
    EXPECT_EQ(second->audioSource->volume(), 1);
    EXPECT_EQ(second->audioSource->pitch(), 1);
}

TEST_F(AudioManagerTest, ThePoolIsTrimmedEveryTenSecondsAndFollowsTheScenes)
{
    // All 25 start at once, so none can reuse another's controller. After 9.9 s they still exist,
    // and by 10.1 s the pool is cut to 20.
    for (int i = 0; i < 25; ++i)
        PlaySound("sounds/beep");
    RunSeconds(9.9f);
    EXPECT_EQ(ControllerCount(), 25);
    RunSeconds(0.2f);
    EXPECT_EQ(ControllerCount(), 20);

    Scenes::Load("next", LoadMode::Additive);
    RunFrames(1);
    Scenes::SetActive(*Scenes::FindLoaded("next"));
    const auto moved = PlaySound("sounds/beep");
    moved->SetLoop(true);
    // The pooled controller was made in the old scene and moves to the active one; the count stays
    // at 20, so none was added.
    EXPECT_EQ(moved->object().scene().name, "next");
    EXPECT_EQ(ControllerCount(), 20);

    const Ref<AudioManager> manager = AudioManager::Instance();
    const Ref<AudioManager> duplicate = Object::Create("second").Add<AudioManager>();
    Scenes::Load("next");
    RunFrames(1);
    // The first manager outlives the load and the second one is gone. The looping sound went with
    // its scene, which is why none is in use.
    EXPECT_TRUE(manager && !duplicate);
    EXPECT_EQ(AudioSourceController::totalController(), 0);
    EXPECT_TRUE(PlaySound("sounds/beep")->audioSource->isPlaying());
}

TEST_F(AudioManagerTest, ASoundThatNothingHoldsGoesWithItsClipOnceTheNextSceneIsBuilt)
{
    const std::shared_ptr<AudioClip> held = LoadSound("sounds/tune")->audioClip;
    // A weak pointer does not keep the clip alive, so it shows when the cache lets go. The sound
    // can still be loaded and played afterwards.
    const std::weak_ptr<AudioClip> unheld = LoadSound("sounds/beep")->audioClip;
    Scenes::Load("next");
    RunFrames(1);
    EXPECT_EQ(LoadSound("sounds/tune")->audioClip, held);
    EXPECT_TRUE(unheld.expired());
    EXPECT_TRUE(PlaySound("sounds/beep")->audioSource->isPlaying());
}

TEST_F(AudioManagerTest, WhatCannotBePlayedIsLogged)
{
    EXPECT_FALSE(Play(nullptr));
    EXPECT_EQ(log.TakeErrors("Cannot play because audio asset is empty!"), 1);
    const auto asset = std::make_shared<AudioAsset>();
    EXPECT_FALSE(Play(asset));
    EXPECT_EQ(log.TakeErrors("Cannot play because audio clip is empty!"), 1);
    EXPECT_FALSE(PlaySound("sounds/absent"));
    EXPECT_EQ(log.TakeErrors("sounds/absent"), 1);

    asset->SetAudioClip(LoadSound("sounds/beep")->audioClip);
    EXPECT_TRUE(Play(asset)->audioSource->isPlaying());
    // An asset without a group is still played; the unknown group is only logged.
    EXPECT_EQ(log.TakeErrors("Cannot find audio group with id: -1"), 1);
}

}
}

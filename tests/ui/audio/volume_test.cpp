/*
 * Follows a volume level from the controls through the manager to the mixer and the save, and back
 * after a restart. Levels run from 0 to 1, while the mixer holds decibels. The controls are built
 * with their fields filled in by a callback, and the tests check them at once, before any frame
 * has run.
 */
#include "ui/audio/volume_controls.h"

#include "engine/core/prefab.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/slider.h"
#include "engine/gui/controls/toggle.h"
#include "save/save_game.h"
#include "support/engine_test.h"
#include "ui/audio/audio_manager.h"
#include "ui/audio/audio_setting_di.h"

namespace bonko {
namespace {

using enum VolumeType;
using VolumeTest = EngineTest;

TEST_F(VolumeTest, LevelsMapToDecibelsAndBack)
{
    struct Case {
        float level, decibels, readBack;
    };
    AudioMixer& mixer = *AudioManager::Instance().audioMixer;
    // Above zero the expected decibels fit 30 * (level - 1): 0.5 gives -15 and 1e-9 gives about
    // -30. Zero itself drops to -80, and levels outside the range are clamped first, so 1.5 reads
    // back as 1 and -1 as 0.
    for (const Case& c : {Case{0, -80, 0}, {0.5f, -15, 0.5f}, {1.5f, 0, 1}, {-1, -80, 0}, {1e-9f, -30, 0}}) {
        AudioManager::SetVolume(Music, c.level);
        EXPECT_EQ(mixer.GetFloat("Music"), c.decibels) << c.level;
        EXPECT_EQ(AudioManager::GetVolume(Music), c.readBack) << c.level;
    }
    // An unknown channel reads as full volume and logs an error.
    EXPECT_EQ(AudioManager::GetVolume("Voices"), 1);
    EXPECT_EQ(log.TakeErrors("Cannot getFloat audio mixer group with name: Voices"), 1);
}

TEST_F(VolumeTest, SavedLevelsComeBackAfterARestart)
{
    AudioManager::SetVolumeAndSave(SFX, 0.999f);
    AudioManager::SetVolumeAndSave(Music, -2);
    AudioManager::SetVolume(VolumeType::UI, 0.3f);
    // Levels are saved as whole percents, cut and not rounded: 0.999 becomes 99 and reads back as
    // 0.99.
    EXPECT_EQ(SaveGame::Default()["audioSetting"]["sfxVolume"].GetInt(), 99);

    Restart();
    Object::Create("audio").Add<AutoLoadVolumeSaved>();
    // The saved levels are applied in the first frame, not when the component is added, so Music
    // is still at its full level here.
    EXPECT_EQ(AudioManager::GetVolume(Music), 1);
    RunFrames(1);
    EXPECT_EQ(AudioManager::GetVolume(Music), 0);
    EXPECT_FLOAT_EQ(AudioManager::GetVolume(SFX), 0.99f);
    // This level was set without saving, so the restart forgets it.
    EXPECT_EQ(AudioManager::GetVolume(VolumeType::UI), 1);
}

TEST_F(VolumeTest, ButtonsShowTheFirstChannelAndSwitchThemAll)
{
    AudioManager::SetVolume(SFX, 0);
    const auto& control = BuildObject("switch", nullptr, [](Object& root) {
                              auto& built = root.Add<VolumeChangeUI>();
                              built.listVolumeType = {SFX, Music};
                              built.listButtonChange = {root.Add<Button>()};
                              built.offUI = root.AddChild("off");
                              built.onUI = root.AddChild("on");
                          }).Require<VolumeChangeUI>();
    // SFX is the first in the list and silent, so the control shows off, although Music is at 1
    // and is left there.
    EXPECT_TRUE(control.offUI->activeSelf() && !control.onUI->activeSelf());
    EXPECT_EQ(AudioManager::GetVolume(Music), 1);

    for (const bool on : {true, false}) {
        control.listButtonChange[0]->onClick.Invoke();
        EXPECT_EQ(control.onUI->activeSelf(), on);
        // The bool compares as 1 or 0, the two levels a click can set.
        EXPECT_EQ(AudioManager::GetVolume(SFX), on);
        EXPECT_EQ(AudioSettingDI::GetVolume(Music), on);
    }
}

TEST_F(VolumeTest, ShowingASliderOrAToggleAppliesWhatItShows)
{
    AudioManager::SetVolume(SFX, 0.5f);
    Slider& slider = Object::Create("slider").AddWith<Slider>([](Slider& built) { built.maxValue = 10; });
    slider.object().AddWith<VolumeSlider>([&](VolumeSlider& built) {
        built.slider = slider;
        built.listVolumeType = {SFX, Music};
    });
    // The slider takes the level of the first channel, scaled to its own maximum: 0.5 of 10 is 5.
    // Music gets that same level as soon as the control is shown.
    EXPECT_EQ(slider.value(), 5);
    EXPECT_EQ(AudioSettingDI::GetVolume(Music), 0.5f);

    Toggle& toggle = Object::Create("toggle").Add<Toggle>();
    toggle.object().AddWith<VolumeToggle>([&](VolumeToggle& built) {
        built.toggle = toggle;
        built.listVolumeType = {Music};
    });
    // The new toggle shows on, and showing it overwrites the 0.5 left by the slider.
    EXPECT_EQ(AudioSettingDI::GetVolume(Music), 1);
    toggle.SetOn(false);
    EXPECT_EQ(AudioManager::GetVolume(Music), 0);
}

}
}

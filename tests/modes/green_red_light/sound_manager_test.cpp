/*
 * Checks which pitch a named sound gets when it is played again soon or late, and what happens to
 * a second manager and to unknown names. The fixture builds one manager whose two entries share
 * one clip, and the tests read each pitch back from the entry's audio source.
 */
#include "modes/green_red_light/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "support/engine_test.h"
#include "ui/audio/audio_asset.h"

namespace bonko::SquidGame {
namespace {

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest()
    {
        // Has to be written before AddPlayer, which loads the clip from this path.
        WriteAsset("sounds/test/beep.sound.json", R"({"layers": [{"pitch": 660, "length": 0.1}]})");
        sounds = AddPlayer();
    }

    static Ref<SoundManager> AddPlayer()
    {
        return BuildObject("soundManager", {},
                           [](Object& root) {
                               auto& player = root.Add<SoundManager>();
                               for (const char* name : {"collect_cube", "click"})
                                   player.sounds.push_back({.name = name, .clip = LoadSound("sounds/test/beep")});
                           })
            .Require<SoundManager>();
    }

    float PitchOf(std::string_view name) const
    {
        // The found entry is used without a check, so the name must be one that AddPlayer put in.
        return std::ranges::find(sounds->sounds, name, &Sounds::name)->audio->pitch();
    }

    Ref<SoundManager> sounds;
};

TEST_F(SoundManagerTest, TheCubeSoundRisesWhilePlayedAgainWithinASecondAndOthersDoNot)
{
    sounds->Play("collect_cube");
    sounds->Play("click");
    RunSeconds(0.5f);
    sounds->Play("collect_cube");
    sounds->Play("click");
    // The second play came 0.5 s after the first, within the second, so the pitch went up one step
    // of 0.01.
    EXPECT_FLOAT_EQ(PitchOf("collect_cube"), 1.01f);
    EXPECT_FLOAT_EQ(PitchOf("click"), 1);
    // 1.2 s since the last play is past the second, so the rise starts again from 1.
    RunSeconds(1.2f);
    sounds->Play("collect_cube");
    EXPECT_FLOAT_EQ(PitchOf("collect_cube"), 1);
}

TEST_F(SoundManagerTest, TheFirstPlayerIsKeptAndAnUnknownNameIsIgnored)
{
    const Ref<SoundManager> second = AddPlayer();
    RunFrames();
    // The Ref is empty a frame later: the newcomer goes, not the manager that was there first.
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::instance(), sounds);
    sounds->Play("nothing");
    sounds->stop("nothing");
    sounds->sPlay("click", 1.4f);
    EXPECT_FLOAT_EQ(PitchOf("click"), 1.4f);
}

}
}

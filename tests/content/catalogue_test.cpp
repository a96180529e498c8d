#include "content/catalogue.h"
#include "data/missions/daily_mission_motor.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/data_file.h"
#include "engine/core/prefab.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "framework/tables/table_file.h"
#include "playtest/driver.h"
#include "support/reactive_test.h"
#include "ui/audio/audio_database.h"
#include "ui/window/window_sorting_database.h"

namespace bonko {
namespace {

using CatalogueTest = ReactiveTest;

/// False too when none of the types has the file's extension.
template <class... Types>
bool LoadsAsOneOf(const AssetFile& file)
{
    const std::string_view extension = std::string_view(file.name).substr(file.path.size());
    return ((extension == Types::kExtension && Resources::Load<Types>(file.path)) || ...);
}

TEST_F(CatalogueTest, EveryAssetLoads)
{
    for (const AssetFile& file : Resources::Files()) {
        EXPECT_TRUE(
            (LoadsAsOneOf<AnimationClip, AnimatorController, AudioClip, AudioDatabase, AudioMixer, DailyMissionMotor,
                          DataFile, Model, ParticleEffect, TableFile, Texture, WindowSortingDatabase>(file)))
            << file.name;
    }
}

TEST_F(CatalogueTest, EveryPictureDraws)
{
    // Pictures are drawn when first shown, so loading one does not yet read all of it.
    for (const std::string& path : Resources::Paths<Texture>())
        EXPECT_GT(Resources::Require<Texture>(path)->bitmap().width, 1) << path;
}

TEST_F(CatalogueTest, EveryPrefabBuilds)
{
    RegisterContent();
    // Inactive, because most of them only make sense in their own scene once their hooks run.
    Object& shelf = Object::Create("shelf");
    shelf.SetActive(false);
    for (const std::string& path : Resources::Paths<PrefabRecipe>())
        EXPECT_NO_THROW(Instantiate(LoadPrefab(path), {.parent = shelf})) << path;
}

TEST(Catalogue, EverySceneLoadsAndRuns)
{
    playtest::Driver game;
    Settings::Overlay(Json::Parse(R"({"ads": {"consentApplies": false}})", "test"));
    game.Wait(6);

    const std::vector<std::string> names = Scenes::registeredNames();
    // The first is the boot, which has just run and runs only once.
    for (const std::string& name : std::span(names).subspan(1)) {
        Scenes::Load(name);
        EXPECT_NO_THROW(game.Step(10)) << name;
        EXPECT_FALSE(Scenes::active().roots().empty()) << name;
    }
    game.Quit();
}

}
}

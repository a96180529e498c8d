/*
 * Checks how assets are found by path, how broken files are reported, how settings are overlaid
 * and how the screen fits its window. The tests write small assets of their own and load them back
 * through Resources.
 */
#include "engine/core/data_file.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, OnePathGivesOneObjectAndMayAlsoBeAFolder)
{
    WriteAsset("Sample/Things.json", "1");
    WriteAsset("Sample/Things/b.json", "3");
    WriteAsset("Sample/Things/a.json", "2");
    WriteAsset("Sample/Things/c.other.json", "4");
    // Letter case in a path makes no difference, and Require and Load hand out the same object.
    EXPECT_EQ(Resources::Require<DataFile>("Sample/Things"), Resources::Load<DataFile>("sample/things"));
    // The files were written b before a, so the listing is sorted. Things.json lies beside the
    // folder, not in it, and c.other.json has a longer suffix than a plain data file.
    EXPECT_THAT(Resources::Paths<DataFile>("Sample/Things"),
                testing::ElementsAre("Sample/Things/a", "Sample/Things/b"));
    EXPECT_FALSE(Resources::Load<DataFile>("Sample/Nothing"));
}

TEST_F(ResourcesTest, ABrokenFileIsNamedOnce)
{
    WriteAsset("cut.json", "{");
    EXPECT_FALSE(Resources::Load<DataFile>("cut"));
    EXPECT_THROW(Resources::Require<DataFile>("cut"), std::runtime_error);
    // Two attempts to load the file leave one error in the log.
    EXPECT_EQ(log.TakeErrors("cut.json: parse error"), 1);
}

TEST_F(ResourcesTest, SettingsRefuseUnknownKeysWrongTypesAndNumbersTooLargeToUse)
{
    for (const char* bad : {R"({"adds": {}})", R"({"ads": {"fill": 0}})", R"({"ads": {"fill": null}})", "[]",
                            R"({"services": {"latencySeconds": 1e300}})"})
        EXPECT_THROW(Settings::Overlay(Json::Parse(bad, "mine")), JsonError) << bad;

    // An overlay replaces just the values it names, so "display" keeps its own. Under
    // "remoteConfig" an unfamiliar key is allowed.
    Settings::Overlay(Json::Parse(R"({"ads": {"fill": false}, "remoteConfig": {"anything": 1}})", "mine"));
    EXPECT_FALSE(Settings::Get("ads")["fill"].As<bool>());
    EXPECT_TRUE(Settings::Get("ads")["display"].As<bool>());
}

TEST_F(ResourcesTest, AWideWindowGetsSideBars)
{
    Screen::SetWindowSize({1920, 960});
    EXPECT_EQ(Screen::size(), Vec2(1080, 1440));
    // The screen is 3 wide to 4 high, so 960 high allows 720 wide, and (1920 - 720) / 2 = 600 is
    // left on either side.
    EXPECT_EQ(Screen::viewport(), (Rect{{600, 0}, {1320, 960}}));
    // Window y runs down and screen y runs up, so the viewport's top left corner maps to the full
    // height.
    EXPECT_EQ(Screen::FromWindow({600, 0}), Vec2(0, 1440));
}

}
}

#include <gtest/gtest.h>

#include "base/json.h"
#include "content/kit/kit.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

/// Two hundred widgets that between them show every icon and every tone.
void BuildCrowdedScreen(Scene& scene)
{
    const std::vector<std::string> icons = Resources::Paths<Sprite>("icons");
    const auto grid = kit::Grid(kit::Hud(scene.Create("hud")), "grid", 8, {130, 68}, 2);
    for (size_t i = 0; i < 50; ++i) {
        const auto tone = static_cast<kit::Tone>(i % 7);
        const std::string& icon = icons[i % icons.size()];
        kit::Button(grid, "button", "Play", tone, icon);
        kit::RedDot(kit::RoundButton(grid, "round", icon, tone).content());
        kit::ProgressBar(grid, "bar", tone)->SetProgress(0.5f);
        kit::Body(kit::Card(grid, "card"), "label", std::to_string(i));
    }
}

TEST(KitBatchingTest, TwoHundredWidgetsTakeAtMostTenDrawCalls)
{
    playtest::Driver driver({.launch = {.scene = "Kit Gallery"}, .draw = true});
    Scenes::Register("Crowded", BuildCrowdedScreen);
    // By way of the transition, whose large pictures must not push later screens onto a second atlas page.
    driver.Play("load Crowded\nuntil scene Crowded");
    driver.TakeStats();
    driver.Step(2);

    const Json stats = Json::Parse(driver.TakeStats(), "stats");
    EXPECT_GT(stats["triangles"].As<int>(), 2000);
    EXPECT_LE(stats["drawCalls"].As<int>(), 10);
}

}
}

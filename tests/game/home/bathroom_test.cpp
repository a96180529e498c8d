/*
 * Lathers the character, then holds the shower over him or in a corner of the screen, and compares
 * the foam's particle count before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/particles/particle_system.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

constexpr std::string_view kLather = R"(
until tappable clean
tap clean
until tappable draggableSoapIcon
press draggableSoapIcon
move "tag:Head Area" 0.3
move 0.45,0.5 0.5
move 0.55,0.55 0.5
release
)";

std::size_t FoamPuffs()
{
    return Scenes::Find("soap")->Descendant("foamVfx").Require<ParticleSystem>().particles().size();
}

TEST(BathroomTest, TheShowerOnTheBodyRinsesTheFoamAwayAndElsewhereLeavesIt)
{
    for (const auto& [where, rinsed] : {std::pair{"\"tag:Head Area\"", true}, {"0.1,0.12", false}}) {
        // A new game for each place, so the second run starts without the first one's foam.
        playtest::Driver game{{.launch = {.scene = "Talking Mode"}}};
        game.Play(kLather);
        const std::size_t lathered = FoamPuffs();
        // Without proven lather, a count of zero after the shower would mean nothing.
        ASSERT_GT(lathered, 10u);
        game.Play(fmt::format("press draggableShowerIcon\n move {} 0.2\n wait 2\n release", where));
        if (rinsed)
            EXPECT_EQ(FoamPuffs(), 0u) << where;
        else
            EXPECT_EQ(FoamPuffs(), lathered) << where;
    }
}

}
}

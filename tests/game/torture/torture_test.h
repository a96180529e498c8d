#pragma once

#include <gtest/gtest.h>

#include "data/money/money_di.h"
#include "engine/core/scenes.h"
#include "game/torture/ragdoll_character.h"
#include "game/torture/torture_mode.h"
#include "playtest/driver.h"

namespace bonko {

/// The booted game in the playground, played by touch; the bot may also reach into the mode to set up a moment.
class TortureTest : public testing::Test {
protected:
    void SetUp() override { UntilPlaying(); }

    static Thudley::TortureMode& Mode() { return *Scenes::FindComponent<Thudley::TortureMode>(); }
    static Thudley::RagdollCharacter& Character() { return *Mode().character; }
    static std::string State() { return std::string(Mode().mainGraph.CurrentStateName()); }
    static std::int64_t Coins() { return MoneyDI::Coin().Amount().ToLong(); }

    /// He has risen and can be hit.
    void UntilPlaying()
    {
        ASSERT_TRUE(game.WaitFor([] { return State() == "playing"; }, 10)) << State();
    }
    void Tap(const std::string& target) { game.Play(fmt::format("until tappable {0} within 5\n tap {0}", target)); }
    /// Closes the rewarded ad that is coming up, after its end.
    void FinishAd() { game.Play("until tappable buttonCloseAd within 3\n wait 3.2\n tap buttonCloseAd\n wait 1"); }
    /// Owns these weapons from the next visit on.
    void Own(std::initializer_list<std::string_view> weapons)
    {
        for (const std::string_view weapon : weapons)
            game.Play(fmt::format("set inventory/singleton/{}/amount long 1", weapon));
    }
    void Revisit() { game.Play("load \"Torture Mode\"\n until scene \"Torture Mode\""); }

    playtest::Driver game{{.launch = {.scene = "Torture Mode"}}};
};

}

#pragma once

#include "engine/core/scenes.h"
#include "game/played_test.h"
#include "game/torture/ragdoll_character.h"
#include "game/torture/torture_mode.h"

namespace bonko {

/// The booted game in the playground, played by touch; the bot may also reach into the mode to set up a moment.
class TortureTest : public PlayedTest {
protected:
    TortureTest() : PlayedTest({.launch = {.scene = "Torture Mode"}}) {}

    void SetUp() override { UntilPlaying(); }

    static Thudley::TortureMode& Mode() { return *Scenes::FindComponent<Thudley::TortureMode>(); }
    static Thudley::RagdollCharacter& Character() { return *Mode().character; }
    static std::string State() { return std::string(Mode().mainGraph.CurrentStateName()); }

    /// He has risen and can be hit.
    void UntilPlaying()
    {
        ASSERT_TRUE(game.WaitFor([] { return State() == "playing"; }, 10)) << State();
    }
    /// Owns these weapons from the next visit on.
    void Own(std::initializer_list<std::string_view> weapons)
    {
        for (const std::string_view weapon : weapons)
            game.Play(fmt::format("set inventory/singleton/{}/amount long 1", weapon));
    }
    void Revisit() { game.Play("load \"Torture Mode\"\n until scene \"Torture Mode\""); }
};

}

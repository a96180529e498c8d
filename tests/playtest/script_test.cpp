/*
 * Plays short scripts against a small scene and checks that a tap reaches only an uncovered
 * button, that a failure names its line and what was found, and that a malformed script is refused
 * whole. The fixture registers, loads and steps the scene before each test, so the tap counts
 * start afresh. Both buttons have the same name, so a script tells them apart by their parent or
 * by which one can be tapped.
 */
#include "engine/core/scenes.h"
#include "engine/gui/canvas.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/graphic.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "playtest/driver.h"

#include <gmock/gmock.h>

namespace bonko::playtest {
namespace {

/// A button that counts its taps on its caption, and logs an error at the third.
void AddCounter(Object& parent, Vec2 position)
{
    RectTransform& rect = AddRect(parent, "button");
    rect.Place({0.5f, 0.5f}, position, {200, 200});
    rect.object().Add<TapArea>();
    Label& caption = AddRect(rect.object(), "caption").object().Add<Label>();
    // The count lives in the handler's own capture, which is why the lambda is mutable, and each
    // button counts for itself.
    rect.object().Add<Button>().onClick.Add(caption, [&caption, taps = 0]() mutable {
        caption.SetText(fmt::format("{} taps", ++taps));
        if (taps == 3)
            Log::Error("Worn out");
    });
}

class ScriptTest : public testing::Test {
protected:
    ScriptTest()
    {
        // The scene is loaded by index 0 below, so a first name that is already registered is used
        // again instead of adding another behind it.
        Scenes::Register(Scenes::registeredNames().empty() ? "counters" : Scenes::registeredNames().front(),
                         [](Scene& scene) {
                             Object& canvas = scene.Create("canvas");
                             canvas.Add<Canvas>();
                             AddCounter(AddRect(canvas, "open").object(), {0, 400});
                             AddCounter(AddRect(canvas, "hidden").object(), {0, 0});
                             // The lid lies over the button at the centre; the one 400 units away
                             // stays clear of it.
                             AddRect(canvas, "lid").object().Add<TapArea>();
                         });
        Scenes::Load(0);
        game.Step(2);
    }

    Driver game;
};

TEST_F(ScriptTest, ATapGoesThroughTheRealInputPathToWhatIsTappable)
{
    game.Play(R"(expect tappable open/button
                 expect not tappable hidden/button
                 tap button  # of the two, the one that is not covered
                 until text canvas/open/caption "1 taps" within 1)");
}

TEST_F(ScriptTest, AFailureNamesTheLineAndWhatWasFound)
{
    const std::pair<const char*, const char*> cases[] = {
        {"tap open/button \n expect text open/button 2 taps",
         R"(script:2: expect text open/button 2 taps: it reads "1 taps")"},
        {"tap hidden/button", "canvas/hidden/button is covered by canvas/lid"},
        {"until visible ghost within 0.5", "is called ghost"},
        {"tap open/button \n tap open/button", "script:2: tap open/button: error logged: Worn out"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT([&] { game.Play(script); }, testing::ThrowsMessage<Failure>(testing::HasSubstr(message)));
}

TEST_F(ScriptTest, ABadScriptIsRefusedBeforeAnyOfItRuns)
{
    // The first line is valid on purpose: if a refused script had begun to run, the caption would
    // show a tap in the last check.
    for (const char* line : {"jump", "wait soon", "wait -1", "tap", "release now", "expect shiny x", "type \"open"})
        EXPECT_THROW(game.Play(std::string("tap open/button\n") + line), UsageError) << line;
    game.Play("expect text open/button \"\"");
}

}
}

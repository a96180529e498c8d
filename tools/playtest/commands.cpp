/*
 * Turns the words of a playtest command into a function that is run later on a Driver.
 * ParseCommand looks up the first word, and the parser found there takes its arguments at once, so
 * bad usage is reported before the command runs. What depends on the game, such as where a target
 * is, is worked out only at the run.
 */
#include "playtest/commands.h"

#include "engine/audio/microphone.h"
#include "engine/audio/wav.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "playtest/conditions.h"
#include "playtest/driver.h"
#include "playtest/interface_listing.h"
#include "playtest/monkey.h"
#include "playtest/save_commands.h"
#include "playtest/target.h"
#include "ui/scenes/scene_transitioner.h"

namespace bonko::playtest {
namespace {

constexpr double kDefaultPatienceSeconds = 30;

Command Wait(Words& words)
{
    return [seconds = words.TakeSeconds()](Driver& driver) { driver.Wait(seconds); };
}

// The condition is copied, as the command outlives this call. After a timeout it is evaluated once
// more, so the failure describes what was found at the end.
Command Within(const Condition& condition, double seconds)
{
    return [=](Driver& driver) {
        if (!driver.WaitFor([&] { return condition(driver).holds; }, seconds))
            throw Failure(condition(driver).found);
    };
}

Command Until(Words& words)
{
    const Condition condition = ParseCondition(words);
    // The condition has taken its own words by now, so an optional "within" can only come next.
    return Within(condition, words.TakeIf("within") ? words.TakeSeconds() : kDefaultPatienceSeconds);
}

Command Expect(Words& words)
{
    // No patience at all: the condition has to hold when the command runs.
    return Within(ParseCondition(words), 0);
}

Command Tap(Words& words)
{
    // The point is looked up when the command runs. Unlike Press and Move, a tap asks for a point
    // of the target that is not covered.
    return [target = Target(words.Take("a target"))](Driver& driver) { driver.Tap(target.UncoveredPoint()); };
}

Command Press(Words& words)
{
    return [target = Target(words.Take("a target"))](Driver& driver) { driver.Press(target.Point()); };
}

Command Move(Words& words)
{
    const Target target(words.Take("a target"));
    return [target, seconds = words.TakeSecondsOr(0)](Driver& driver) { driver.MoveTo(target.Point(), seconds); };
}

Command Dismiss(Words& words)
{
    return [target = words.Take("a target")](Driver& driver) { driver.Dismiss(target); };
}

Command Key(Words& words)
{
    const std::string name = words.Take("a key");
    return [name, seconds = words.TakeSecondsOr(0)](Driver& driver) { driver.HoldKey(name, seconds); };
}

Command Type(Words& words)
{
    return [text = words.TakeText("a text")](Driver& driver) { driver.Type(text); };
}

Command Mic(Words& words)
{
    // The file is read at the run, so a missing one does not show while parsing.
    return [file = words.Take("a WAV file")](Driver&) { Microphone::Feed(ReadWav(file)); };
}

Command Clock(Words& words)
{
    return [minutes = words.TakeNumber("minutes")](Driver& driver) {
        driver.MoveCalendar(TimeSpan::FromMinutes(minutes));
    };
}

Command Load(Words& words)
{
    return [scene = words.TakeText("a scene")](Driver& driver) {
        SceneTransitioner::Default().LoadSceneAsync(scene);
        // Takes a single step and does not check that the scene has arrived; a script that depends
        // on it can follow with "until".
        driver.Step();
    };
}

Command Allow(Words& words)
{
    return [text = words.TakeText("a text")](Driver& driver) { driver.log().Allow(text); };
}

Command Monkey(Words& words)
{
    return [seconds = words.TakeSeconds()](Driver& driver) { PlayLikeAMonkey(driver, seconds); };
}

Command Shot(Words& words)
{
    return [file = words.Take("a file")](Driver& driver) { driver.SaveScreenshot(file); };
}

Command Print(Words& words)
{
    if (words.TakeIf("scene"))
        return [](Driver&) { fmt::print("{}\n", Scenes::active().name); };
    // PrintSave goes on to take the rest of the words itself.
    if (words.TakeIf("save"))
        return PrintSave(words);
    if (words.TakeIf("ui"))
        return [](Driver&) { fmt::print("{}", ListInterface()); };
    if (words.TakeIf("stats"))
        return [](Driver& driver) { fmt::print("{}\n", driver.TakeStats()); };
    throw UsageError("expected scene, save, ui or stats");
}

}

Command ParseCommand(Words& words)
{
    // Lambdas stand here as function pointers, so they capture nothing and must name Command as
    // their return type to match the others. A member function such as Driver::Release is called
    // on the driver that the command is given.
    static const std::map<std::string_view, Command (*)(Words&)> kParsers{
        {"wait", Wait},
        {"until", Until},
        {"expect", Expect},
        {"tap", Tap},
        {"press", Press},
        {"move", Move},
        {"release", [](Words&) -> Command { return &Driver::Release; }},
        {"dismiss", Dismiss},
        {"key", Key},
        {"type", Type},
        {"mic", Mic},
        {"clock", Clock},
        {"pause", [](Words&) -> Command { return [](Driver&) { Application::SetPaused(true); }; }},
        {"resume", [](Words&) -> Command { return [](Driver&) { Application::SetPaused(false); }; }},
        {"restart", [](Words&) -> Command { return &Driver::Restart; }},
        {"load", Load},
        {"set", SetSave},
        {"allow", Allow},
        {"monkey", Monkey},
        {"shot", Shot},
        {"print", Print},
    };
    const auto parser = kParsers.find(words.Take("a command"));
    if (parser == kParsers.end())
        throw UsageError("unknown command");
    Command command = parser->second(words);
    // Rejects leftovers: "wait 2 3" takes the 2 and fails on the 3, before anything has run.
    words.ExpectEnd();
    return command;
}

}

/*
 * Turns the words of a script into checks that can be run later, as often as needed.
 * ParseCondition picks a parser by the first word, and that parser takes its own words at once, so
 * bad usage throws a UsageError while the script is read. What comes back is a closure that holds
 * the parsed values and looks at the game only when it is called. Each call gives a Verdict that
 * pairs the answer with what was found.
 */
#include "playtest/conditions.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "playtest/driver.h"
#include "playtest/save_commands.h"
#include "playtest/target.h"
#include "sdk/analytics_journal.h"
#include "ui/scenes/scene_transitioner.h"

namespace bonko::playtest {
namespace {

Condition Not(Words& words)
{
    // Parsing recurses, so "not not visible x" flips the verdict twice. The found text passes
    // through unchanged, because it tells what is the case and not whether that was wanted.
    return [condition = ParseCondition(words)](Driver& driver) {
        Verdict verdict = condition(driver);
        verdict.holds = !verdict.holds;
        return verdict;
    };
}

bool TransitionShowing()
{
    // Every transitioner makes itself a root.
    return std::ranges::any_of(Scenes::AllRoots(), [](const Object* root) {
        const Ref<SceneTransitioner> transitioner = root->Get<SceneTransitioner>();
        return transitioner && transitioner->window->windowState() != WindowState::Null &&
               !transitioner->window->IsClosed();
    });
}

Condition InScene(Words& words)
{
    return [name = words.TakeText("a scene")](Driver&) -> Verdict {
        // A loaded scene does not count while a transition still hides it.
        const bool covered = TransitionShowing();
        return {Scenes::FindLoaded(name) && !covered,
                fmt::format("the scene is \"{}\"{}", Scenes::active().name, covered ? ", behind a transition" : "")};
    };
}

Condition Visible(Words& words)
{
    return [target = Target(words.Take("a target"))](Driver&) -> Verdict {
        return {target.IsVisible(), target.Describe()};
    };
}

Condition Tappable(Words& words)
{
    return [target = Target(words.Take("a target"))](Driver&) -> Verdict {
        return {target.IsTappable(), target.Describe()};
    };
}

Condition Reads(Words& words)
{
    const Target target(words.Take("a target"));
    // The target was taken in its own statement above, so its word is consumed before the text.
    return [target, wanted = words.TakeText("a text")](Driver&) -> Verdict {
        const std::optional<std::string> text = target.Text();
        // An absent text equals no string, not even an empty one, so an object without a label
        // never matches.
        return {text == wanted, text ? fmt::format("it reads \"{}\"", *text) : "no label: " + target.Describe()};
    };
}

Condition Logged(Words& words)
{
    return [text = words.TakeText("a text")](Driver& driver) -> Verdict {
        const bool logged = driver.log().Contains(text);
        return {logged, logged ? "it has been logged" : "it has not been logged"};
    };
}

Condition EventSent(Words& words)
{
    return [name = words.TakeText("an event")](Driver&) -> Verdict {
        const bool sent = AnalyticsJournal::HasEvent(name);
        return {sent, sent ? "it has been sent" : "it has not been sent"};
    };
}

Condition TimeScaleCompares(Words& words)
{
    const Comparison comparison = TakeComparison(words);
    const double wanted = words.TakeNumber("a time scale");
    return [comparison, wanted](Driver&) -> Verdict {
        const float scale = Time::timeScale();
        // Narrowing the wanted number lets "== 0.1" hold for a scale of 0.1f, which differs from
        // the double 0.1.
        return {comparison(scale <=> static_cast<float>(wanted)), fmt::format("the time scale is {}", scale)};
    };
}

}

Comparison TakeComparison(Words& words)
{
    static const std::map<std::string_view, Comparison> kComparisons{
        {"==", std::is_eq},   {"!=", std::is_neq}, {"<", std::is_lt},
        {"<=", std::is_lteq}, {">", std::is_gt},   {">=", std::is_gteq},
    };
    const auto comparison = kComparisons.find(words.Take("a comparison"));
    if (comparison == kComparisons.end())
        throw UsageError("expected ==, !=, <, <=, > or >=");
    return comparison->second;
}

Condition ParseCondition(Words& words)
{
    static const std::map<std::string_view, Condition (*)(Words&)> kParsers{
        {"not", Not},           {"scene", InScene},   {"visible", Visible},
        {"tappable", Tappable}, {"text", Reads},      {"log", Logged},
        {"save", SaveCompares}, {"event", EventSent}, {"timescale", TimeScaleCompares},
    };
    // The word is consumed here, so the chosen parser starts at its own first argument.
    const auto parser = kParsers.find(words.Take("a condition"));
    if (parser == kParsers.end())
        throw UsageError("unknown condition");
    return parser->second(words);
}

}

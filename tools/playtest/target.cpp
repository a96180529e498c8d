/*
 * Resolves a target's text to a point or an object, against the scene as it stands at the call.
 * The text is parsed once, both as fractions and as a path of names; where fractions are present
 * they decide position, visibility and tappability.
 */
#include "playtest/target.h"

#include "base/text.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "playtest/failure.h"
#include "playtest/on_screen.h"

namespace bonko::playtest {
namespace {

constexpr std::string_view kTagPrefix = "tag:";

std::optional<Vec2> ParseFractions(std::string_view text)
{
    const std::vector<std::string> pieces = Split(text, ',');
    const auto x = ParseNumber<float>(pieces.front());
    const auto y = ParseNumber<float>(pieces.back());
    // A lone "0.5" is both front and back, and "1,2,3" would lose its middle; the count turns both
    // down.
    return pieces.size() == 2 && x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

}

// Members initialise in the order the class declares them, so `text` must stay ahead of the two
// parsed from it.
Target::Target(std::string target) : text(std::move(target)), fractions(ParseFractions(text)), names(Split(text, '/'))
{}

bool Target::Matches(const Object& object) const
{
    if (text.starts_with(kTagPrefix))
        return object.tag == std::string_view(text).substr(kTagPrefix.size());
    if (object.name != names.back())
        return false;
    // Walks up from the parent and moves on to the next name out at each match, so unnamed
    // ancestors may lie between. A single name leaves nothing to look for.
    auto wanted = names.rbegin() + 1;
    for (const Object* above = object.parent(); above && wanted != names.rend(); above = above->parent()) {
        if (above->name == *wanted)
            ++wanted;
    }
    return wanted == names.rend();
}

Ref<Object> Target::Find() const
{
    std::vector<Object*> matches;
    Scenes::ForEachObject([&](Object& object) {
        if (Matches(object))
            matches.push_back(&object);
    });
    if (matches.size() < 2)
        return matches.empty() ? nullptr : matches.front();
    // Tappable and visible ranks 3, tappable alone 2, visible alone 1.
    const auto rank = [](Object* match) { return 2 * OnScreen::IsTappable(*match) + OnScreen::IsVisible(*match); };
    // `max_element` returns the first of equals, so going backwards yields the last in the scene.
    return *std::ranges::max_element(matches.rbegin(), matches.rend(), {}, rank);
}

Vec2 Target::Point() const
{
    // Fractions count down from the top, screen units up from the bottom: "0.25,0.1" on a 400 by
    // 800 screen is (100, 720).
    if (fractions)
        return Vec2(fractions->x, 1 - fractions->y) * Screen::size();
    const Ref<Object> object = Find();
    const std::optional<Vec2> point = object ? OnScreen::Point(*object) : std::nullopt;
    if (!point)
        throw Failure(Describe());
    return *point;
}

Vec2 Target::UncoveredPoint() const
{
    const Vec2 point = Point();
    // `Point` has thrown if nothing matched, so this second lookup has an object to find.
    if (!fractions && (OnScreen::Cover(*Find()) || !Rect{Vec2(0), Screen::size()}.Contains(point)))
        throw Failure(Describe());
    return point;
}

bool Target::IsVisible() const
{
    const Ref<Object> object = Find();
    return fractions || (object && OnScreen::IsVisible(*object));
}

bool Target::IsTappable() const
{
    const Ref<Object> object = Find();
    return fractions || (object && OnScreen::IsTappable(*object));
}

std::optional<std::string> Target::Text() const
{
    const Ref<Object> object = Find();
    return object ? OnScreen::Text(*object) : std::nullopt;
}

std::string Target::Describe() const
{
    const Ref<Object> object = Find();
    if (!object)
        return fmt::format("nothing active in \"{}\" is called {}", Scenes::active().name, text);
    if (const Ref<Object> cover = OnScreen::Cover(*object))
        return fmt::format("{} is covered by {}", object->path(), cover->path());
    return fmt::format("{} is {} and {}", object->path(), OnScreen::IsVisible(*object) ? "visible" : "not visible",
                       OnScreen::IsTappable(*object) ? "tappable" : "not tappable");
}

}

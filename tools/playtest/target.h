#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace bonko::playtest {

/// Something on the screen, looked up afresh each time: "x,y" in fractions from the top left, "tag:NAME", or an
/// active object's name with any of its ancestors' names before it ("food_3/buttonBuy").
class Target {
public:
    explicit Target(std::string text);

    /// Of several matches a tappable one, else a visible one, and of those the last in the scene. None for a point.
    Ref<Object> Find() const;
    /// In screen units. Throws a `Failure` when there is no such thing.
    Vec2 Point() const;
    /// As `Point`, but also fails when it is off the screen or something else covers it.
    Vec2 UncoveredPoint() const;

    bool IsVisible() const;
    bool IsTappable() const;
    std::optional<std::string> Text() const;
    /// Its state in a few words.
    std::string Describe() const;

private:
    bool Matches(const Object& object) const;

    std::string text;
    std::optional<Vec2> fractions;
    std::vector<std::string> names;
};

}

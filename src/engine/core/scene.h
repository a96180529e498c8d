#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace bonko {

class Object;

/// A loaded scene: the owner of an ordered list of root objects and of everything below them.
class Scene final : public Entity {
public:
    explicit Scene(std::string name = {}, int buildIndex = -1) : name(std::move(name)), buildIndex(buildIndex) {}

    /// A new last root.
    Object& Create(std::string objectName);
    std::span<Object* const> roots() const { return rootObjects; }

    const std::string name;
    /// Its place in the order of registration; -1 for one that was never registered.
    const int buildIndex;
    /// What building and waking it cost, by the wall clock.
    float buildMilliseconds = 0;

private:
    friend class Lifecycle;

    std::vector<Object*> rootObjects;
    bool underConstruction = false;
};

}

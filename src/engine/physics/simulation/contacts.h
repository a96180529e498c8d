#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/simulation/sweep.h"

namespace bonko::physics {

class Fixture;
class World;

/// Keeps track of which fixtures touch, and tells the listeners when that changes.
class Contacts {
public:
    /// Notes that two fixtures touch in this step. The normal points out of `b`.
    void Add(const Fixture& a, const Fixture& b, const Touch& touch);
    /// Adds what Bullet does not look for: the pairs with a trigger, a kinematic body or moving scenery in them.
    void AddUnsimulated(const std::vector<std::unique_ptr<Fixture>>& fixtures);
    /// Ends the step, and calls the listeners of the pairs that have parted and of those that have met.
    void Report(const World& world);

private:
    /// Fixtures go by id here, because any listener may switch any of them off.
    struct Pair {
        std::uint32_t older;
        std::uint32_t newer;
        bool isTrigger;

        auto operator<=>(const Pair&) const = default;
    };

    struct Contact {
        Pair pair;
        /// Its normal points out of the newer fixture.
        Touch touch;
        /// The two touched at the very end of the step, so they will go on touching until one stirs.
        bool lasting = false;
    };

    static Pair PairOf(const Fixture& a, const Fixture& b);
    static const Contact* Find(const std::vector<Contact>& sorted, const Pair& pair);
    static std::vector<Contact> Without(const std::vector<Contact>& sorted, const std::vector<Contact>& others);
    void Test(const Fixture& older, const Fixture& newer);

    std::vector<Contact> current;
    std::vector<Contact> previous;
    /// Lists for `AddUnsimulated`, kept so that a step needs no new memory for them.
    std::vector<const Fixture*> allFixtures;
    std::vector<const Fixture*> fixturesOnBodies;
};

}

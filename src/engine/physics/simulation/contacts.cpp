/*
 * Turns the touches of one step into calls on the game's listeners. `Add` takes the pairs Bullet
 * found and `AddUnsimulated` sweeps fixtures for the rest, both filling `current`. `Report`
 * compares that with `previous`, tells the listeners what differs and keeps it as the new
 * `previous`. It must come last in a step, since `Test` looks pairs up in the sorted outcome of
 * the step before.
 */
#include "engine/physics/simulation/contacts.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/world.h"

namespace bonko::physics {
namespace {

enum class Event { Collision, TriggerEnter, TriggerExit };

/// Whether a fixture has to look for contacts itself. Each pair that Bullet leaves out has at least one such.
bool Seeks(const Fixture& fixture)
{
    return fixture.isTrigger() || (fixture.body() ? !fixture.isSimulated() : fixture.stirred());
}

/// A dynamic solid against a still one is all Bullet's; a moving one could jump over it between two steps.
bool LeftToBullet(const Fixture& seeker, const Fixture& other)
{
    return other.isSimulated() && !seeker.isTrigger() && seeker.travel() == Vec3{0};
}

/// One side of a contact as it was before any listener ran, since listeners re-parent and destroy.
struct Side {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    std::vector<Ref<Component>> listeners;

    explicit Side(Collider& source) : collider(&source), rigidbody(source.rigidbody())
    {
        AddListeners(source.object());
        // A collider on the body's own object would otherwise have its listeners called twice.
        if (rigidbody && &rigidbody->object() != &source.object())
            AddListeners(rigidbody->object());
    }

    void AddListeners(Object& object)
    {
        for (const auto& component : object.components()) {
            if (dynamic_cast<ContactListener*>(&*component))
                listeners.push_back(&*component);
        }
    }

    /// `otherCollider` stays in memory until the frame ends, even if it has just been destroyed.
    void Tell(Event event, const Side& other, Collider& otherCollider, Vec3 point, Vec3 normal) const
    {
        for (const Ref<Component>& component : listeners) {
            if (!component || !component->activeAndEnabled())
                continue;
            auto& listener = dynamic_cast<ContactListener&>(*component);
            Guarded([&] {
                if (event == Event::TriggerEnter)
                    listener.OnTriggerEnter(otherCollider);
                else if (event == Event::TriggerExit)
                    listener.OnTriggerExit(otherCollider);
                else if (other.collider)
                    listener.OnCollisionEnter({other.collider, other.rigidbody, point, normal});
            });
        }
    }
};

void Deliver(Event event, const Fixture* older, const Fixture* newer, const Touch& touch)
{
    // An id whose fixture is gone gives null, and then neither side is told.
    if (!older || !newer)
        return;
    Collider& a = older->collider();
    Collider& b = newer->collider();
    // Both sides are recorded before either is told, so the first one's listeners cannot alter the
    // second's list.
    const Side first{a};
    const Side second{b};
    first.Tell(event, second, b, touch.point, touch.normal);
    second.Tell(event, first, a, touch.point, -touch.normal);
}

}

void Contacts::Add(const Fixture& a, const Fixture& b, const Touch& touch)
{
    const Pair pair = PairOf(a, b);
    // Repeats that come in a row, as the points of one manifold may, are dropped here and the
    // others in `Report`. The stored normal points out of the newer fixture: if `a` is 7 and `b`
    // is 3, that is `a`, so it is turned round.
    if (current.empty() || current.back().pair != pair)
        current.push_back({pair, {touch.time, touch.point, a.id() < b.id() ? touch.normal : -touch.normal}});
}

void Contacts::AddUnsimulated(const std::vector<std::unique_ptr<Fixture>>& fixtures)
{
    // Scenery meets only bodies, and most of a level is scenery.
    std::vector<const Fixture*>& all = allFixtures;
    std::vector<const Fixture*>& onBodies = fixturesOnBodies;
    all.clear();
    onBodies.clear();
    for (const auto& fixture : fixtures) {
        all.push_back(fixture.get());
        if (fixture->body())
            onBodies.push_back(fixture.get());
    }

    for (const Fixture* seeker : all) {
        if (!Seeks(*seeker))
            continue;
        for (const Fixture* other : seeker->body() ? all : onBodies) {
            if (!seeker->sweptBounds().Overlaps(other->sweptBounds()) || !seeker->MayTouch(*other) ||
                LeftToBullet(*seeker, *other))
                continue;
            // A pair in which both seek comes up twice. If 4 and 9 both do, it is tested on 4's
            // turn and passed over on 9's; if only 9 does, 9's turn tests it, with 4 still as the
            // older.
            if (seeker->id() < other->id())
                Test(*seeker, *other);
            else if (!Seeks(*other))
                Test(*other, *seeker);
        }
    }
}

void Contacts::Test(const Fixture& older, const Fixture& newer)
{
    const Pair pair = PairOf(older, newer);
    const bool stirred = older.stirred() || newer.stirred();
    // A known pair keeps its first touch and is only asked whether the two still overlap where
    // they ended up. What flew right through a trigger last step fails that, is left out of
    // `current` and so gets its exit.
    if (const Contact* known = Find(previous, pair)) {
        if ((known->lasting && !stirred) || Sweep(older.placed(), Vec3{0}, newer.placed()))
            current.push_back({pair, known->touch, true});
        return;
    }
    // They were apart after the last step, and neither has moved or changed since.
    if (!stirred)
        return;

    // Seen from where the newer one ends up, only the older one moves.
    const Vec3 motion = older.travel() - newer.travel();
    Placed start = older.placed();
    start.pose.position -= motion;
    if (std::optional<Touch> touch = Sweep(start, motion, newer.placed())) {
        // If the older travels 3 and the newer 1 along the same axis, the older is swept by 2. A
        // touch at time 0.25 finds the newer 0.75 short of its end, so the point goes back by that
        // much.
        touch->point -= newer.travel() * (1 - touch->time);
        current.push_back({pair, *touch});
    }
}

void Contacts::Report(const World& world)
{
    // `unique`, `Without` and the next step's `Find` all need this order. The sort is stable, so
    // the touch added first stands for its pair.
    std::ranges::stable_sort(current, {}, &Contact::pair);
    const auto repeats = std::ranges::unique(current, {}, &Contact::pair);
    current.erase(repeats.begin(), repeats.end());

    const std::vector<Contact> parted = Without(previous, current);
    std::vector<Contact> met = Without(current, previous);
    // A shot that crosses two things in one step hits the nearer first.
    std::ranges::stable_sort(met, {}, [](const Contact& contact) { return contact.touch.time; });
    previous.swap(current);
    current.clear();

    const auto deliver = [&](Event event, const Contact& contact) {
        Deliver(event, world.FindFixture(contact.pair.older), world.FindFixture(contact.pair.newer), contact.touch);
    };
    for (const Contact& contact : parted) {
        // Solid pairs part without an event.
        if (contact.pair.isTrigger)
            deliver(Event::TriggerExit, contact);
    }
    for (const Contact& contact : met)
        deliver(contact.pair.isTrigger ? Event::TriggerEnter : Event::Collision, contact);
}

Contacts::Pair Contacts::PairOf(const Fixture& a, const Fixture& b)
{
    // The lower id is the older, whichever way round the two are given. When a fixture turns into
    // a trigger its pair becomes a different one, so the old pair parts and the new one meets.
    return {std::min(a.id(), b.id()), std::max(a.id(), b.id()), a.isTrigger() || b.isTrigger()};
}

const Contacts::Contact* Contacts::Find(const std::vector<Contact>& sorted, const Pair& pair)
{
    const auto found = std::ranges::lower_bound(sorted, pair, {}, &Contact::pair);
    return found != sorted.end() && found->pair == pair ? &*found : nullptr;
}

std::vector<Contacts::Contact> Contacts::Without(const std::vector<Contact>& sorted, const std::vector<Contact>& others)
{
    std::vector<Contact> rest;
    std::ranges::set_difference(sorted, others, std::back_inserter(rest), {}, &Contact::pair, &Contact::pair);
    return rest;
}

}

/*
 * Keeps the simulation's fixtures, bodies and links and takes them through each step. CatchUp
 * brings them up to date, Simulate runs once for each part of the step, and WriteBack finishes
 * before contacts are reported. Adding or removing a body sets a flag that the next CatchUp reads
 * and clears.
 */
#include "engine/physics/simulation/world.h"

#include "engine/core/time.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/contacts.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/link.h"

namespace bonko::physics {
namespace {

/// A limb is dragged along faster than its contacts can foresee, so while jointed bodies fly the step is split until
/// none of them goes further than this in one part.
constexpr float kLongestJointedMove = 0.2f;
constexpr int kMostSubsteps = 4;

template <class T>
void Erase(std::vector<std::unique_ptr<T>>& list, const T& item)
{
    // The item must be in the list, as erasing the end is undefined. It is destroyed here, so the
    // reference is dead afterwards.
    list.erase(std::ranges::find(list, &item, &std::unique_ptr<T>::get));
}

/// Moving an object moves its children, so parents must be dealt with first.
template <class T>
void SortParentsFirst(std::vector<std::unique_ptr<T>>& list)
{
    if (!std::ranges::is_sorted(list, {}, &T::depth))
        std::ranges::stable_sort(list, {}, &T::depth);
}

}

World::World() : dynamics(std::make_unique<Dynamics>()), contacts(std::make_unique<Contacts>()) {}

World::~World() = default;

Fixture& World::Add(Collider& collider)
{
    // Ids rise and new fixtures go last, so the list stays sorted for the search in FindFixture.
    return *fixtureList.emplace_back(std::make_unique<Fixture>(*dynamics, collider, nextFixtureId++));
}

Body& World::Add(Rigidbody& rigidbody, Motion& motion)
{
    bodiesCameOrWent = true;
    return *bodies.emplace_back(std::make_unique<Body>(*dynamics, rigidbody, motion));
}

Link& World::Add(Joint& joint)
{
    return *links.emplace_back(std::make_unique<Link>(*dynamics, joint));
}

void World::Remove(Fixture& fixture)
{
    Erase(fixtureList, fixture);
}

void World::Remove(Body& body)
{
    bodiesCameOrWent = true;
    // Links and fixtures are told first, as the body is destroyed below.
    for (const auto& link : links)
        link->Forget(body);
    for (const auto& fixture : fixtureList)
        fixture->Forget(body);
    Erase(bodies, body);
}

void World::Remove(Link& link)
{
    Erase(links, link);
}

Fixture* World::FindFixture(std::uint32_t id) const
{
    const auto found = std::ranges::lower_bound(fixtureList, id, {}, &Fixture::id);
    // Among ids 2, 5 and 9, looking for 6 lands on 9, so the id has to be checked.
    return found != fixtureList.end() && (*found)->id() == id ? found->get() : nullptr;
}

void World::Step()
{
    CatchUp();
    const int substeps = SubstepsNeeded();
    for (int i = 0; i < substeps; ++i)
        Simulate(Time::kPhysicsStep / static_cast<float>(substeps));
    WriteBack();
    contacts->AddUnsimulated(fixtureList);
    contacts->Report(*this);
}

void World::CatchUp()
{
    // Cleared at once, so a body that comes or goes after this counts for the next step.
    const bool regroup = std::exchange(bodiesCameOrWent, false);
    for (const auto& fixture : fixtureList)
        fixture->CatchUp(regroup);
    for (const auto& link : links)
        link->FindBodies();
    // Which pairs may touch is decided as they are assembled, and that reads the neighbours' settings too.
    for (const auto& body : bodies)
        body->ReadSettings(regroup);
    SortParentsFirst(bodies);
    SortParentsFirst(links);

    for (const auto& fixture : fixtureList)
        fixture->BeginStep();
    // All bodies are assembled, parents first, before requests are applied to any.
    for (const auto& body : bodies)
        body->Assemble();
    for (const auto& body : bodies)
        body->ApplyRequests();
    for (const auto& link : links)
        link->BeginStep();
}

int World::SubstepsNeeded() const
{
    float speed = 0;
    for (const auto& link : links)
        speed = std::max(speed, link->speed());
    // A fastest move of 0.5 gives 2.5, so 3 parts; 1.2 gives 6, capped at 4 parts of 0.3 each.
    // Without links the speed is 0 and one part remains.
    return Clamp(CeilToInt(speed * Time::kPhysicsStep / kLongestJointedMove), 1, kMostSubsteps);
}

void World::Simulate(float seconds)
{
    // Uses the same seconds that Advance then covers, so it is redone for each part.
    for (const auto& body : bodies)
        dynamics->ForeseeContacts(body->solid(), seconds);
    dynamics->Advance(seconds, *contacts);
    for (const auto& body : bodies)
        body->AdvanceKinematic(seconds);
    for (const auto& link : links)
        link->KeepOutOfWalls();
}

void World::WriteBack()
{
    for (const auto& link : links)
        link->CloseGap();
    // Parents come first, so a child is written after its parent has moved it.
    for (const auto& body : bodies)
        body->WriteBack();
    for (const auto& fixture : fixtureList)
        fixture->EndStep();
}

}

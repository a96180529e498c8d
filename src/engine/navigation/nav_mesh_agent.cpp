/*
 * Moves the enabled agents over the active mesh once per navigation phase. Agents first catch up
 * with their transforms; then, one by one, they give way to others, walk along their path and
 * write the result back to their object. `location` is the agent's true place, and `offPath` links
 * the steps: a push or a blocked step sets it, and the next `Walk` plans anew.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <limits>

#include "base/global.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace bonko {
namespace {

/// The share of its speed at which an agent steps aside. Below 1, so that no crowd can keep it from arriving.
constexpr float kGiveWayPace = 0.6f;
/// A walker starts to step aside this many times the two radii before another agent.
constexpr float kLookAhead = 4;
// Without this tolerance, rounding alone would count as leaving the path and cause a new search.
constexpr float kSamePoint = 1e-3f;

/// The step that takes a walker clear of someone at `toOther`. It is sideways, since backing off leads nowhere.
Vec3 Sidestep(Vec3 toOther, Vec3 heading, float room)
{
    const Vec3 right = glm::cross(kUp, heading);
    const float ahead = glm::dot(toOther, heading);
    const float beside = glm::dot(toOther, right);
    // Two radii of 0.4 make `room` 0.8, so others matter from 0.4 behind to 3.2 ahead, and less
    // than 0.8 to the side.
    if (ahead < -room / 2 || ahead > room * kLookAhead || std::abs(beside) >= room)
        return Vec3{0};
    // Someone 0.3 to the right asks for a step of 0.5 to the left.
    return right * (-Sign(beside) * (room - std::abs(beside)));
}

/// The step that takes a bystander clear of someone at `toOther`.
Vec3 StepBack(Vec3 toOther, float room)
{
    // The factor is negative while the two overlap, which turns the step away from the other: at
    // distance 0.5 with `room` 0.8 it is -0.3. Farther apart it is 0.
    return Normalized(toOther) * std::min(glm::length(toOther) - room, 0.0f);
}

}

/// Every enabled agent.
struct NavMeshAgent::Crowd {
    std::vector<NavMeshAgent*> agents;
    PhaseHook hook{Phase::Navigation, [this] { Move(Time::deltaTime()); }};

    void Move(float seconds)
    {
        // Asking for the mesh may bake it, so that is put off until there is an agent.
        const std::shared_ptr<const NavMesh> active = agents.empty() ? nullptr : NavMeshSurface::ActiveMesh();
        if (!active)
            return;
        // This needs a loop of its own: `GiveWay` compares locations, which must first be up to
        // date and on the same mesh.
        for (NavMeshAgent* agent : agents)
            agent->FollowTransform(active);
        for (NavMeshAgent* agent : agents) {
            agent->GiveWay(agents, seconds);
            agent->Walk(seconds);
            Object& object = agent->object();
            object.SetPosition({agent->location.point.x, object.position().y, agent->location.point.z});
        }
    }
};

void NavMeshAgent::SetDestination(Vec3 point)
{
    destination = point;
    pending = true;
}

// The corners run from the goal back to the next one, so the last leg added is the one from the
// agent to its next corner.
float NavMeshAgent::remainingDistance() const
{
    if (pending)
        return std::numeric_limits<float>::infinity();
    float distance = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        distance += glm::distance(corners[i], i + 1 < corners.size() ? corners[i + 1] : location.point);
    return distance;
}

void NavMeshAgent::OnEnable()
{
    Global<Crowd>().agents.push_back(this);
}

void NavMeshAgent::OnDisable()
{
    if (auto* crowd = ExistingGlobal<Crowd>())
        std::erase(crowd->agents, this);
    Forget();
}

void NavMeshAgent::Forget()
{
    // Without a mesh, the next `FollowTransform` after enabling looks the place up afresh.
    mesh.reset();
    destination.reset();
    corners.clear();
    pending = false;
    pace = 0;
}

void NavMeshAgent::FollowTransform(const std::shared_ptr<const NavMesh>& active)
{
    const Vec3 position = object().position();
    if (mesh == active) {
        SlideTo({position.x, location.point.y, position.z});
        return;
    }
    // The polygon in `location` means nothing on another mesh, so sliding from it is impossible.
    mesh = active;
    location = mesh->Nearest(position);
    offPath = true;
}

void NavMeshAgent::GiveWay(std::span<NavMeshAgent* const> agents, float seconds)
{
    const Vec3 heading = Heading();
    Vec3 step{0};
    for (const NavMeshAgent* other : agents) {
        // Equal numbers both give way; of 40 and 60 only the 60 does.
        if (other == this || other->avoidancePriority > avoidancePriority)
            continue;
        const Vec3 toOther = other->location.point - location.point;
        const float room = radius + other->radius;
        step += heading == Vec3{0} ? StepBack(toOther, room) : Sidestep(toOther, heading, room);
    }
    // A bystander's `pace` is 0, so its full speed sets the limit instead.
    const float reach = heading == Vec3{0} ? speed : pace;
    SlideTo(location.point + ClampLength(step, reach * kGiveWayPace * seconds));
}

void NavMeshAgent::Walk(float seconds)
{
    if (destination && (pending || offPath)) {
        corners = mesh->FindPath(location, *destination);
        std::ranges::reverse(corners);
    }
    pending = false;
    offPath = false;
    if (isStopped || corners.empty()) {
        pace = 0;
        return;
    }

    if (const Vec3 heading = Heading(); heading != Vec3{0})
        object().SetRotation(RotateTowards(object().rotation(), LookRotation(heading), angularSpeed * seconds));

    pace = MoveTowards(pace, speed, acceleration * seconds);
    // One move may round several corners: with 0.5 left and a corner 0.2 away, 0.3 goes on towards
    // the next. A corner out of reach takes `left` to 0 or below, which ends the loop.
    for (float left = pace * seconds; left > 0 && !corners.empty() && !offPath;) {
        const Vec3 corner = corners.back();
        const Vec3 next = MoveTowards(location.point, corner, left);
        left -= glm::distance(location.point, corner);
        location = mesh->Slide(location, next);
        offPath = glm::distance(location.point, next) > kSamePoint;
        if (next == corner && !offPath)
            corners.pop_back();
    }
    // Once it has arrived, an agent that is pushed away does not walk back.
    if (corners.empty())
        destination.reset();
}

void NavMeshAgent::SlideTo(Vec3 point)
{
    if (glm::distance(point, location.point) < kSamePoint)
        return;
    location = mesh->Slide(location, point);
    offPath = true;
}

/// Zero unless it is walking.
Vec3 NavMeshAgent::Heading() const
{
    return isStopped || corners.empty() ? Vec3{0} : Normalized(corners.back() - location.point);
}

}

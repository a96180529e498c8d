/*
 * Surveys the colliders below a surface and bakes them into the mesh that agents walk on. Enabled
 * surfaces stand in a shared list, and the last of them is asked for its mesh, which it bakes the
 * first time. For that, each collider becomes a cloud of world points, whose heights tell floor
 * from obstacle and whose convex hull from above becomes the footprint.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "base/global.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace bonko {
namespace {

/// Agents step over what is lower than this, and walk under what is higher than they are.
constexpr float kStepHeight = 0.25f;
constexpr float kAgentHeight = 2;
// The corners lie on the circle, so the sides between them cut inside it by up to 3.4% of the
// radius.
constexpr int kRoundCorners = 12;

// In order of enabling, so that when the last surface goes, the one before it takes over again.
struct Surfaces {
    std::vector<NavMeshSurface*> enabled;
};

/// Points on a collider's outside that span it, in world space.
std::vector<Vec3> Outline(const Collider& collider)
{
    std::vector<Vec3> points;
    const auto add = [&](Vec3 local) { points.push_back(collider.object().TransformPoint(collider.center() + local)); };
    const auto addBall = [&](Vec3 center, float radius) {
        for (int i = 0; i < kRoundCorners; ++i)
            add(center + Euler(0, 360.0f * i / kRoundCorners, 0) * kForward * radius);
        // The ring is flat; these two give the ball its height, which `Survey` goes by.
        add(center + kUp * radius);
        add(center - kUp * radius);
    };

    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // The three bits of `corner` choose the sides: 5 is binary 101 and gives (0.5, -0.5, 0.5)
        // times the size.
        for (int corner = 0; corner < 8; ++corner)
            add(box->size() * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f));
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        addBall(Vec3{0}, sphere->radius());
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        // The height includes the round ends: height 2 and radius 0.5 put the ball centres 0.5
        // from the middle. A capsule shorter than it is wide becomes a single ball.
        const Vec3 toEnd = capsule->axis() * std::max(capsule->height() / 2 - capsule->radius(), 0.0f);
        addBall(toEnd, capsule->radius());
        addBall(-toEnd, capsule->radius());
    }
    return points;
}

/// The convex hull of the points as seen from above: its lower chain from left to right, then the upper one back.
Footprint FootprintOf(std::vector<Vec3> points)
{
    std::ranges::sort(points, {}, [](Vec3 point) { return std::pair{point.x, point.z}; });
    Footprint hull;
    // False for points in line and for repeated ones, so a box's eight corners, doubled from
    // above, leave four.
    const auto turnsLeft = [&](Vec2 next) {
        const Vec2 along = hull.back() - hull[hull.size() - 2];
        const Vec2 onward = next - hull.back();
        return along.x * onward.y > along.y * onward.x;
    };
    for (int chain = 0; chain < 2; ++chain) {
        const size_t start = hull.size();
        for (const Vec3& point : points) {
            // Counting from `start` keeps the second chain from eating into the first.
            while (hull.size() >= start + 2 && !turnsLeft({point.x, point.z}))
                hull.pop_back();
            hull.emplace_back(point.x, point.z);
        }
        // The chain's last point is also the first of the next. This needs at least one point, so
        // `Survey` skips empty outlines.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

}

std::shared_ptr<const NavMesh> NavMeshSurface::ActiveMesh()
{
    const std::vector<NavMeshSurface*>& surfaces = Global<Surfaces>().enabled;
    if (surfaces.empty())
        return nullptr;
    NavMeshSurface& surface = *surfaces.back();
    // Tests whether a bake was tried, not whether it succeeded: a null result is kept too, or
    // every call would bake and log again.
    if (!surface.mesh)
        surface.mesh = NavMesh::Bake(surface.Survey(), surface.settings);
    return *surface.mesh;
}

void NavMeshSurface::OnEnable()
{
    Global<Surfaces>().enabled.push_back(this);
}

void NavMeshSurface::OnDisable()
{
    if (auto* surfaces = ExistingGlobal<Surfaces>())
        std::erase(surfaces->enabled, this);
}

FloorPlan NavMeshSurface::Survey() const
{
    FloorPlan plan{.height = object().position().y};
    for (const Ref<Collider>& collider : object().GetAllInChildren<Collider>()) {
        const std::vector<Vec3> outline = Outline(*collider);
        if (outline.empty() || !collider->enabled() || collider->isTrigger || collider->rigidbody())
            continue;
        const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](Vec3 point) { return point.y; });
        // At height 0, a slab with its top at 0.2 is floor, a crate from 0 to 1 is an obstacle,
        // and a beam that starts at 2.5 is ignored.
        if (std::abs(highest.y - plan.height) <= kStepHeight)
            plan.floors.push_back(FootprintOf(outline));
        else if (highest.y > plan.height && lowest.y < plan.height + kAgentHeight)
            plan.obstacles.push_back(FootprintOf(outline));
    }
    return plan;
}

}

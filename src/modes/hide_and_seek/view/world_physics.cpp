/*
 * Answers the match's physics questions from the colliders, going between UnitBody and UnitView
 * where needed.
 */
#include "modes/hide_and_seek/view/world_physics.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "modes/hide_and_seek/view/layers.h"
#include "modes/hide_and_seek/view/unit_view.h"

namespace bonko::HideAndSeek {

namespace {

/// Where a unit's capsule is widest.
constexpr float kBodyHeight = 0.9f;

}

// An empty result means nobody is there, while a null unit means that a collider on the hider
// layer belongs to no unit. The first collider reported is taken, without comparing distances.
std::optional<UnitBody*> WorldPhysics::FirstVictimNear(Vec2 at, float radius) const
{
    const auto found =
        Physics::OverlapSphere({at.x, kBodyHeight, at.y}, radius, Utils::LayerUtils::GetVictimLayerMask());
    if (found.empty())
        return std::nullopt;
    const Ref<UnitView> unit = found.front()->object().GetInParent<UnitView>();
    return unit ? static_cast<UnitBody*>(unit.get()) : nullptr;
}

float WorldPhysics::RadiusOf(const UnitBody& unit) const
{
    const auto* view = dynamic_cast<const UnitView*>(&unit);
    return view ? view->Radius() : 0;
}

}

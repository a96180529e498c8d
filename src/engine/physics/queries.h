#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

namespace bonko {

/// What a cast met first.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    /// How far the ray, or the sphere's centre, had come.
    float distance = 0;
};

enum class Triggers { Include, Ignore };

/// Questions about the active colliders, as they stand at this very moment. Casts pass through a collider that they
/// start in. Overlaps are listed in the order in which the colliders were activated.
namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers,
                                  Triggers triggers = Triggers::Include);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers,
                                   Triggers triggers = Triggers::Include);
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers = kAllLayers,
                                     Triggers triggers = Triggers::Include);

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                         Triggers triggers = Triggers::Include);
/// The box may be flat.
std::vector<Ref<Collider>> OverlapBox(const Pose& pose, Vec3 halfExtents, LayerMask layers = kAllLayers,
                                      Triggers triggers = Triggers::Include);

}

}

/*
 * Ties colliders to the physics world and describes their forms to it. A collider gets a fixture
 * when enabled, if it has a form, and gives it up when disabled; a new size or centre merely
 * invalidates the fixture. The `Describe` methods apply the object's world scale to the stored
 * sizes.
 */
#include "engine/physics/collider.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/world.h"

namespace bonko {

using physics::ShapeDesc;

void Collider::SetCenter(Vec3 center)
{
    offset.position = center;
    Reshape();
}

Vec3 Collider::worldCenter() const
{
    return object().TransformPoint(offset.position);
}

Ref<Rigidbody> Collider::rigidbody() const
{
    return object().GetInParent<Rigidbody>();
}

void Collider::Reshape()
{
    // Null while disabled and in the constructors, where the setters merely store their values.
    if (fixture)
        fixture->Invalidate();
}

void Collider::OnEnable()
{
    if (hasForm())
        fixture = &Global<physics::World>().Add(*this);
}

void Collider::OnDisable()
{
    // There may be no world left, and a collider without a form has no fixture.
    if (auto* world = ExistingGlobal<physics::World>(); world && fixture)
        world->Remove(*fixture);
    fixture = nullptr;
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : edges(size)
{
    SetCenter(center);
}

void BoxCollider::SetSize(Vec3 size)
{
    edges = size;
    Reshape();
}

ShapeDesc BoxCollider::Describe(Vec3 scale) const
{
    // Half edges: size 2 at scale 3 gives 3.
    return ShapeDesc::Box(edges * scale * 0.5f);
}

SphereCollider::SphereCollider(float radius, Vec3 center) : ballRadius(radius)
{
    SetCenter(center);
}

ShapeDesc SphereCollider::Describe(Vec3 scale) const
{
    return ShapeDesc::Sphere(ballRadius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center, Vec3 axis)
    : capRadius(radius), tipToTip(height)
{
    offset = {center, FromToRotation(kUp, axis)};
}

ShapeDesc CapsuleCollider::Describe(Vec3 scale) const
{
    // How much the object's scale lengthens one of the capsule's own axes.
    const auto stretch = [&](Vec3 direction) { return glm::length(offset.rotation * direction * scale); };
    const float radius = capRadius * std::max(stretch(kRight), stretch(kForward));
    // Half the straight part: radius 0.5 and height 2 leave 0.5. A height below the diameter
    // leaves 0, a ball.
    return ShapeDesc::Capsule(radius, std::max(tipToTip * stretch(kUp) / 2 - radius, 0.0f));
}

MeshCollider::MeshCollider(TriangleSoup triangles) : soup(std::move(triangles))
{
    // The size test comes first, since `max` needs at least one index.
    if (soup.indices.size() >= 3 && std::ranges::max(soup.indices) < soup.vertices.size())
        return;
    Log::Error("A mesh collider needs triangles whose indices name vertices");
    soup = {};
}

ShapeDesc MeshCollider::Describe(Vec3 scale) const
{
    return ShapeDesc::Mesh(&soup, scale);
}

}

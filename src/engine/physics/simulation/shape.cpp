/*
 * Builds the Bullet shape that a description asks for, and measures and compares it. The
 * constructor and `Matches` both pass descriptions through `Substantial`, so that a request is
 * compared in the form in which it would be built.
 */
#include "engine/physics/simulation/shape.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/triangle_soup.h"

namespace bonko::physics {
namespace {

/// Flat and vanishing shapes keep this much substance, so that they still have a volume and an inertia.
constexpr float kThinnest = 1e-3f;
constexpr float kSameSize = 1e-4f;

ShapeDesc Substantial(ShapeDesc spec)
{
    // A mirrored box has negative half extents and a flat one a zero: (-2, 0, 1) becomes (2,
    // 0.001, 1).
    if (spec.kind == ShapeDesc::Kind::Box)
        spec.size = glm::max(glm::abs(spec.size), kThinnest);
    if (spec.kind == ShapeDesc::Kind::Capsule)
        spec.radius = std::max(spec.radius, kThinnest);
    return spec;
}

std::unique_ptr<btTriangleMesh> ScaledTriangles(const TriangleSoup& soup, Vec3 scale)
{
    auto triangles = std::make_unique<btTriangleMesh>();
    const auto corner = [&](size_t i) { return ToBullet(soup.vertices[soup.indices[i]] * scale); };
    // The bound leaves out an incomplete last triangle, and has no subtraction that would wrap
    // around when there are no indices.
    for (size_t i = 0; i + 2 < soup.indices.size(); i += 3)
        triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    return triangles;
}

}

Shape::Shape(const ShapeDesc& spec) : form(Substantial(spec))
{
    if (isMesh()) {
        triangles = ScaledTriangles(*form.mesh, form.size);
        // Bullet keeps a pointer to the triangles, so they have to outlive the shape.
        shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    } else if (form.kind == ShapeDesc::Kind::Box) {
        shape = std::make_unique<btBoxShape>(ToBullet(form.size));
    } else if (form.size.y > 0) {
        // Bullet wants the whole length of the straight part, of which `size.y` is half.
        shape = std::make_unique<btCapsuleShape>(form.radius, 2 * form.size.y);
    } else {
        shape = std::make_unique<btSphereShape>(form.radius);
    }
}

Shape::~Shape() = default;

float Shape::volume() const
{
    if (form.kind == ShapeDesc::Kind::Box)
        return 8 * form.size.x * form.size.y * form.size.z;
    return kPi * form.radius * form.radius * (form.radius * 4 / 3 + 2 * form.size.y);
}

float Shape::innerRadius() const
{
    return form.kind == ShapeDesc::Kind::Box ? std::min({form.size.x, form.size.y, form.size.z}) : form.radius;
}

Aabb Shape::BoundsAt(const Pose& pose) const
{
    btVector3 min;
    btVector3 max;
    shape->getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

bool Shape::Matches(const ShapeDesc& other) const
{
    const ShapeDesc wanted = Substantial(other);
    // The tolerance grows with the shape: for a box with half extents (1, 1, 1) it is about
    // 0.00017.
    const float difference = glm::distance(wanted.size, form.size) + std::abs(wanted.radius - form.radius);
    return wanted.kind == form.kind && wanted.mesh == form.mesh &&
           difference <= kSameSize * (glm::length(form.size) + form.radius);
}

}

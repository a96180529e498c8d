#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/physics/simulation/shape_desc.h"
#include "engine/physics/triangle_soup.h"

namespace bonko {

class Rigidbody;

namespace physics {
class Fixture;
}

/// Gives an object a form to touch and to find. It moves and scales with its object, takes its layer, and belongs
/// to the nearest `Rigidbody` on or above it; without one it is scenery.
class Collider : public Component {
public:
    /// A trigger blocks nothing and reports what enters and leaves it.
    bool isTrigger = false;
    /// Two colliders rub with the geometric mean of their frictions, and bounce with the greater bounciness
    /// (0 to 1). A body takes these from its first solid collider.
    float friction = 0.6f;
    float bounciness = 0;
    /// Brings round things to a halt; 0.03 is a stuffed toy.
    float rollingFriction = 0;

    /// In the object's space.
    Vec3 center() const { return offset.position; }
    void SetCenter(Vec3 center);
    Vec3 worldCenter() const;
    /// The body that this belongs to, if any.
    Ref<Rigidbody> rigidbody() const;

protected:
    /// Tells the simulation that the form is a different one.
    void Reshape();

    Pose offset;

private:
    friend class physics::Fixture;

    /// The form of this collider on an object of the given world scale.
    virtual physics::ShapeDesc Describe(Vec3 scale) const = 0;
    virtual bool hasForm() const { return true; }

    void OnEnable() override;
    void OnDisable() override;

    physics::Fixture* fixture = nullptr;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = Vec3{0});

    /// Edge lengths, before the object's scale.
    Vec3 size() const { return edges; }
    void SetSize(Vec3 size);

private:
    physics::ShapeDesc Describe(Vec3 scale) const override;

    Vec3 edges;
};

/// Stays round: it grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3{0});

    float radius() const { return ballRadius; }

private:
    physics::ShapeDesc Describe(Vec3 scale) const override;

    float ballRadius;
};

class CapsuleCollider : public Collider {
public:
    /// `height` runs from tip to tip, along `axis`.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3{0}, Vec3 axis = kUp);

    float radius() const { return capRadius; }
    float height() const { return tipToTip; }
    Vec3 axis() const { return offset.rotation * kUp; }

private:
    physics::ShapeDesc Describe(Vec3 scale) const override;

    float capRadius;
    float tipToTip;
};

/// A two-sided surface without an inside. It is always scenery, also below a body.
class MeshCollider : public Collider {
public:
    /// A soup without triangles, or with an index that names no vertex, logs an error and touches nothing.
    explicit MeshCollider(TriangleSoup soup);

private:
    physics::ShapeDesc Describe(Vec3 scale) const override;
    bool hasForm() const override { return !soup.indices.empty(); }

    TriangleSoup soup;
};

}

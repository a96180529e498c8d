#pragma once

#include <memory>

#include "engine/physics/simulation/geometry.h"
#include "engine/physics/simulation/shape_spec.h"

class btCollisionShape;
class btTriangleMesh;

namespace bonko::physics {

/// The Bullet shape that a `ShapeSpec` describes.
class Shape {
public:
    explicit Shape(const ShapeSpec& spec);
    ~Shape();

    const ShapeSpec& spec() const { return form; }
    btCollisionShape& bullet() const { return *shape; }
    bool isMesh() const { return form.kind == ShapeSpec::Kind::Mesh; }
    /// Of a convex shape.
    float volume() const;
    /// The radius of the largest ball that fits into a convex shape.
    float innerRadius() const;

    Aabb BoundsAt(const Pose& pose) const;
    /// Whether `other` is this shape but for rounding.
    bool Matches(const ShapeSpec& other) const;

private:
    ShapeSpec form;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

}

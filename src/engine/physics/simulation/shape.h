#pragma once

#include <memory>

#include "engine/physics/simulation/geometry.h"
#include "engine/physics/simulation/shape_desc.h"

class btCollisionShape;
class btTriangleMesh;

namespace bonko::physics {

/// The Bullet shape that a `ShapeDesc` describes.
class Shape {
public:
    explicit Shape(const ShapeDesc& spec);
    ~Shape();

    const ShapeDesc& spec() const { return form; }
    btCollisionShape& bullet() const { return *shape; }
    bool isMesh() const { return form.kind == ShapeDesc::Kind::Mesh; }
    /// Of a convex shape.
    float volume() const;
    /// The radius of the largest ball that fits into a convex shape.
    float innerRadius() const;

    Aabb BoundsAt(const Pose& pose) const;
    /// Whether `other` is this shape but for rounding.
    bool Matches(const ShapeDesc& other) const;

private:
    ShapeDesc form;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

}

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/math.h"
#include "engine/core/ref.h"

namespace bonko {

class Object;

/// The spatial half of an `Object`: its place in the tree and in the world. Unqualified names are in world space.
class Transform : public Entity {
public:
    /// Null for a root.
    Object* parent() const { return parentObject; }
    /// In order. Copy it before a loop that re-parents, adds or destroys at once.
    std::span<Object* const> children() const { return childObjects; }

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localEulerAngles() const { return EulerAngles(local.rotation); }
    Vec3 localScale() const { return scale; }
    Pose localPose() const { return local; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }
    void SetLocalPose(const Pose& pose);

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const { return Resolved().rotation; }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    Pose pose() const { return {position(), rotation()}; }
    /// The product of the scales above it, which ignores shear.
    Vec3 worldScale() const { return Resolved().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(const Pose& pose);

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    void Translate(Vec3 offset) { SetPosition(position() + offset); }
    /// Along its own axes, ignoring scale.
    void TranslateLocal(Vec3 offset) { Translate(rotation() * offset); }
    void Rotate(Quat turn) { SetRotation(turn * rotation()); }
    /// About its own axes.
    void RotateLocal(Vec3 degrees) { SetLocalRotation(local.rotation * Euler(degrees)); }
    /// Faces +z at a point; stays as it is when it stands on that point.
    void LookAt(Vec3 point, Vec3 worldUp = kUp);

    Vec3 TransformPoint(Vec3 localPoint) const { return Vec3(worldMatrix() * Vec4(localPoint, 1)); }
    /// An axis that is scaled to nothing reads 0.
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Vec3 TransformDirection(Vec3 localDirection) const { return rotation() * localDirection; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

    const Mat4& worldMatrix() const { return Resolved().matrix; }
    /// Changes whenever `worldMatrix` may have, through an ancestor too.
    std::uint32_t poseVersion() const { return Resolved().version; }

    /// Where it is drawn this frame: whatever moved in the last physics step is shown part of the way there, so
    /// that 50 steps a second look smooth. Something that follows it frame by frame should follow this.
    Mat4 drawMatrix() const;
    Vec3 drawPosition() const { return Vec3(drawMatrix()[3]); }
    Quat drawRotation() const;
    /// Draws the present pose without blending, and likewise any further move in this physics step.
    void SkipInterpolation();

protected:
    Transform() = default;

    /// Marks this and everything below it as moved.
    void Invalidate();

    Object* parentObject = nullptr;
    std::vector<Object*> childObjects;

private:
    struct World {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
        bool stale = true;
    };
    /// The local pose before the physics step that last moved it.
    struct BeforeStep {
        Pose pose;
        std::int64_t positionStep = -1;
        std::int64_t rotationStep = -1;
        std::int64_t skippedStep = -1;
    };

    const World& Resolved() const
    {
        if (world.stale)
            Resolve();
        return world;
    }
    void Resolve() const;
    bool BeginsMoveInStep(std::int64_t& movedInStep);
    bool IsInterpolated() const;
    Pose LocalDrawPose() const;

    Pose local;
    Vec3 scale{1};
    mutable World world;
    BeforeStep before;
};

}

/*
 * Converts vectors and poses between the engine's types and Bullet's. Bullet's quaternion
 * constructor takes w last, while `Quat` takes it first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "base/math.h"

namespace bonko::physics {

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose)
{
    const Quat& q = pose.rotation;
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, ToBullet(pose.position)};
}

inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform)
{
    /* Bullet stores a matrix, so this costs a conversion. */
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat{q.w(), q.x(), q.y(), q.z()}};
}

}

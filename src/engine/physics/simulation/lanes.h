#pragma once

// Bullet's vector operations four lanes at a time. Each lane does the very operations of Bullet's scalar code, in the
// same order, so that the results are the same to the bit; the build fuses no multiply-adds, which would round
// differently.

#include <emmintrin.h>

#include <LinearMath/btMatrix3x3.h>

namespace bonko::physics {

/// Bullet's vectors are not always on 16-byte boundaries, whatever their type says.
inline __m128 Load(const btVector3& v)
{
    return _mm_loadu_ps(static_cast<const btScalar*>(v));
}

/// The columns of a Bullet matrix, which stores its rows, with zeros in the fourth lanes.
struct Columns {
    __m128 x;
    __m128 y;
    __m128 z;
};

inline Columns ColumnsOf(const btMatrix3x3& m)
{
    __m128 x = Load(m[0]);
    __m128 y = Load(m[1]);
    __m128 z = Load(m[2]);
    __m128 padding = _mm_setzero_ps();
    _MM_TRANSPOSE4_PS(x, y, z, padding);
    return {x, y, z};
}

/// The matrix times a vector: each lane is its row's dot product, summed x, y, z from left to right as Bullet does.
[[gnu::always_inline]] inline __m128 Times(const Columns& m, __m128 v)
{
    const __m128 x = _mm_mul_ps(m.x, _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 0, 0, 0)));
    const __m128 y = _mm_mul_ps(m.y, _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 1)));
    const __m128 z = _mm_mul_ps(m.z, _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 2, 2, 2)));
    return _mm_add_ps(_mm_add_ps(x, y), z);
}

/// Four dot products side by side, each summed x, y, z from left to right.
[[gnu::always_inline]] inline __m128 Dots(__m128 a0, __m128 b0, __m128 a1, __m128 b1, __m128 a2, __m128 b2, __m128 a3,
                                          __m128 b3)
{
    __m128 first = _mm_mul_ps(a0, b0);
    __m128 second = _mm_mul_ps(a1, b1);
    __m128 third = _mm_mul_ps(a2, b2);
    __m128 fourth = _mm_mul_ps(a3, b3);
    _MM_TRANSPOSE4_PS(first, second, third, fourth);
    return _mm_add_ps(_mm_add_ps(first, second), third);
}

/// Bullet's vectors keep a zero in their fourth lane.
inline void Store(btVector3& v, __m128 lanes)
{
    _mm_storeu_ps(static_cast<btScalar*>(v), _mm_and_ps(lanes, _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1))));
}

/// Flips the signs, zeros' too, as Bullet's unary minus does.
[[gnu::always_inline]] inline __m128 Negated(__m128 v)
{
    return _mm_xor_ps(v, _mm_set1_ps(-0.0f));
}

/// Bullet's cross product, lane by lane.
[[gnu::always_inline]] inline __m128 Cross(__m128 a, __m128 b)
{
    const __m128 aYZX = _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 0, 2, 1));
    const __m128 aZXY = _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 1, 0, 2));
    const __m128 bYZX = _mm_shuffle_ps(b, b, _MM_SHUFFLE(3, 0, 2, 1));
    const __m128 bZXY = _mm_shuffle_ps(b, b, _MM_SHUFFLE(3, 1, 0, 2));
    return _mm_sub_ps(_mm_mul_ps(aYZX, bZXY), _mm_mul_ps(aZXY, bYZX));
}

}

/*
 * Fits an axis-aligned box around another one that a matrix has placed.
 */
#include "engine/render/box.h"

namespace bonko {

void Box::Include(const Box& other, const Mat4& matrix)
{
    // An empty box reports zero for its center and size, which would add the matrix's origin.
    if (other.empty())
        return;
    const Vec3 middle(matrix * Vec4(other.center(), 1));
    const Vec3 half = other.size() * 0.5f;
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    Include(middle - reach);
    Include(middle + reach);
}

}

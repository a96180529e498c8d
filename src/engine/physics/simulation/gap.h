#pragma once

#include <optional>

class btCollisionObject;

namespace bonko::physics {

/// A gap that the shapes of the two surely have at least, or none where that is not known cheaply. A box is taken as
/// it is, since floors are boxes, and a ball, a capsule or the other box as the ball that holds it.
std::optional<float> LeastGap(const btCollisionObject& a, const btCollisionObject& b);

}

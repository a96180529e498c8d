#pragma once

namespace bonko {

/// How a push is measured. The first two last for one physics step; the other two act at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// The speed that a push of size 1 gives a body.
constexpr float SpeedPerPush(ForceMode mode, float mass, float stepSeconds)
{
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool weighed = mode == ForceMode::Force || mode == ForceMode::Impulse;
    return (lasts ? stepSeconds : 1.0f) / (weighed ? mass : 1.0f);
}

}

/*
 * Keeps a single remembered noise by comparing squared distances, which order the same as
 * distances; a tie keeps the older noise.
 */
#include "modes/hide_and_seek/hearing.h"

namespace bonko::HideAndSeek {

bool RemembersNoise(Vec2 remembered)
{
    return glm::dot(remembered, remembered) > 1e-10f;
}

Vec2 RememberNoise(Vec2 remembered, Vec2 noise, Vec2 seeker)
{
    if (!RemembersNoise(remembered))
        return noise;
    const Vec2 toNew = noise - seeker, toOld = remembered - seeker;
    return glm::dot(toNew, toNew) < glm::dot(toOld, toOld) ? noise : remembered;
}

}

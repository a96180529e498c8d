/*
 * Boils the lights on the roster, which each joins when created and leaves when destroyed, down to
 * one sun and a few spots for a camera's view.
 */
#include "engine/render/light.h"

#include "engine/core/object.h"
#include "engine/render/atmosphere.h"
#include "engine/render/draw_list.h"
#include "engine/render/roster.h"

namespace bonko {
namespace {

/// The way to the light of a scene that has none of its own, along the camera's right, up and forward axes.
constexpr Vec3 kOverLeftShoulder{-0.52f, 0.52f, -0.68f};

}

Lighting Light::Gather(const DrawList& view)
{
    // The columns are the camera's axes, so the product is in world space and this light turns
    // with the camera.
    const Vec3 shoulder = glm::mat3(view.right(), view.up(), view.forward()) * kOverLeftShoulder;
    Lighting lighting{.toSun = glm::normalize(shoulder), .sunColor = Vec3(1)};
    bool sunFound = false;
    for (const Light* light : Roster<Light>::all()) {
        const bool on = light->activeAndEnabled();
        const Vec3 color = Vec3(light->color.r, light->color.g, light->color.b) * (on ? light->intensity : 0);
        const Vec3 direction = light->object().drawRotation() * kForward;
        // A disabled directional light still replaces the shoulder light, with black, so a scene
        // whose sun is off goes dark. Later ones may replace it in turn, until an enabled one
        // settles the matter.
        if (light->kind == Kind::Directional && !sunFound) {
            lighting.toSun = -direction;
            lighting.sunColor = color;
            sunFound = on;
        } else if (light->kind == Kind::Spot && on && light->range > 0 && lighting.spots.size() < Lighting::kMaxSpots) {
            // The cosine is of half the cone: 30 degrees gives cos 15°, about 0.97.
            lighting.spots.push_back({light->object().drawPosition(), direction, color, light->range,
                                      std::cos(light->spotAngle * kDegToRad / 2)});
        }
    }
    return lighting;
}

void Light::OnCreate()
{
    Roster<Light>::Join(*this);
}

void Light::OnDestroy()
{
    Roster<Light>::Leave(*this);
}

}

#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"

namespace bonko {
class Object;
class Scene;
}

namespace bonko::prototype {

/// The camera, and the maps Beach, Asia and Farm.
struct Maps {
    Ref<Object> camera;
    Ref<Object> beach;
    Ref<Object> asia;
    Ref<Object> farm;
};

/// Bonko as both prototype scenes show him, with everything that he may wear, hidden.
struct Dressed {
    Ref<Object> character;
    /// Crown, bow tie and star badge.
    std::vector<Ref<Object>> parts;
    /// Hat, shades, headset and belt.
    std::array<Ref<Object>, 4> accessories;
};

inline constexpr int kPartCount = 3;

/// Where the camera stands in front of him, and how far down it looks, in degrees.
struct Shot {
    float distance;
    float height;
    float pitch;
};

/// The camera, tagged for the scenes' components, the sky and the three maps, of which Beach shows.
Maps BuildStage(Scene& scene, const Shot& shot);
/// Dresses a Bonko that `root` already is.
Dressed Dress(Object& root);
/// The icon of each part, by part number.
std::array<std::string_view, kPartCount> PartIcons();

}

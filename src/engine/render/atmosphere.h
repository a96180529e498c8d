#pragma once

#include "base/color.h"
#include "base/math.h"

#include <optional>
#include <vector>

namespace bonko {

/// The gradient behind everything.
struct Sky {
    Color top = Color::Hex(0x4DB8FF);
    Color horizon = Color::Hex(0xD9F1FF);
    Color bottom = Color::Hex(0xD9F1FF);
    /// Runs from the top of the screen to its bottom wherever the camera looks, as it does for an orthographic one.
    bool fixedToScreen = false;

    bool operator==(const Sky&) const = default;
};

/// What a scene's air and ink look like.
struct Atmosphere {
    Sky sky;

    bool fog = false;
    /// Distances in front of the camera.
    float fogStart = 30;
    float fogEnd = 120;
    /// None is the sky's horizon.
    std::optional<Color> fogColor;

    /// Multiplies `shade`.
    float ambientIntensity = 1;
    /// What a white surface looks like where no light reaches it. A white light of intensity 1 adds the rest.
    Color shade{0.88f, 0.82f, 0.91f};

    /// In the units of a 9:16 screen.
    float outlineWidth = 7;
    /// Beyond this distance outlines thin with the things they surround, lest those turn into blots.
    float outlineDistance = 10;

    bool operator==(const Atmosphere&) const = default;
};

/// The lights as one camera's frame needs them. Colours have their intensity multiplied in.
struct Lighting {
    static constexpr int kMaxSpots = 2;

    struct Spot {
        Vec3 position{0};
        Vec3 direction = kForward;
        Vec3 color{0};
        float range = 1;
        /// Of half the cone's angle.
        float cosine = 0;

        bool operator==(const Spot&) const = default;
    };

    Vec3 toSun = kUp;
    Vec3 sunColor{0};
    std::vector<Spot> spots;

    bool operator==(const Lighting&) const = default;
};

}

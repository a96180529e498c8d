#pragma once

#include "base/file.h"
#include "base/math.h"
#include "engine/render/model.h"

#include <optional>
#include <vector>

namespace bonko {

/// What to look at, and how.
struct ViewOptions {
    /// A model, a folder of models, an effect, a prefab or a scene.
    std::string subject;
    Path output;
    /// Of one picture on the sheet; by default it suits the subject.
    std::optional<IVec2> size;

    /// Where the camera stands around a model, in degrees: 0 is in front of it, 90 at its right hand.
    std::vector<float> yaws;
    float pitch = 12;
    float fieldOfView = 28;
    /// A named part to fill the picture with.
    std::string focus;
    /// One picture from here, looking at `target`, in place of the turn around the model.
    std::optional<Vec3> eye;
    Vec3 target{0};

    Recolor recolor;
    std::vector<std::string> show;
    std::vector<std::string> hide;
    /// A clip for a model to play.
    std::string clip;
    /// The pictures in the strip of a clip or an effect.
    int frames = 8;
    /// How long a prefab or a scene runs before its picture is taken.
    float seconds = 0.5f;
};

}

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_track.h"

namespace bonko {

struct AssetFile;
class Json;

/// Keyframes over named parts, and named moments. See docs/animation.md.
struct AnimationClip {
    struct Moment {
        float time = 0;
        std::string name;
    };

    /// For messages.
    std::string name;
    /// Above 0.
    float seconds = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// In time order.
    std::vector<Moment> events;

    static constexpr std::string_view kExtension = ".clip.json";
    static std::shared_ptr<AnimationClip> Load(const AssetFile& file);
    static std::shared_ptr<AnimationClip> FromJson(const Json& json, std::string name);
};

}

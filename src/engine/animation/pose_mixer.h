#pragma once

#include <span>
#include <vector>

#include "base/math.h"
#include "engine/animation/layer_playback.h"
#include "engine/core/ref.h"

namespace bonko {

struct AnimatedProperty;
struct AnimationTrack;
class Object;

/// Ties a controller's clips to the objects under one root, and blends its layers into their pose.
class PoseMixer {
public:
    /// Takes the present pose as the rest pose. Each track whose part is missing is logged and left out.
    PoseMixer(const AnimatorController& controller, Object& root);

    /// Writes every property that any clip keys; what the playing ones leave alone is at rest.
    void Apply(std::span<const LayerPlayback> layers);

private:
    /// One property of one object.
    struct Channel {
        Ref<Entity> holder;
        const AnimatedProperty* property;
        Vec4 rest;
    };
    struct BoundTrack {
        const AnimationTrack* track;
        size_t channel;
        /// The child index of each of the track's choices.
        std::vector<int> children;
    };
    using BoundState = std::vector<BoundTrack>;
    using Values = std::vector<Vec4>;

    BoundState Bind(const AnimationClip& clip, std::span<const std::string> mask, Object& root);
    size_t ChannelOf(Ref<Entity> holder, const AnimatedProperty& property);
    void Sample(const BoundState& state, float seconds, Values& values) const;
    void Blend(Values& values, const Values& towards, float share) const;

    std::vector<Channel> channels;
    /// By layer, then by state.
    std::vector<std::vector<BoundState>> states;
    Values pose;
    Values layerPose;
    Values visitPose;
};

}

/*
 * Binding happens once, in the constructor: each track is resolved to a channel, which is one
 * property of one holder with its rest value. `Apply` then works on arrays of values indexed by
 * channel, starting from rest, blending visits into a layer and layers into the pose, and writes
 * to the objects at the end. Since channels are never removed, the indices held by bound tracks
 * stay good.
 */
#include "engine/animation/pose_mixer.h"

#include "base/log.h"
#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"

namespace bonko {
namespace {

// An empty mask admits every part, while a name that is not found admits none.
bool IsInMask(const Object& part, std::span<const std::string> mask, Object& root)
{
    return mask.empty() || std::ranges::any_of(mask, [&](const std::string& name) {
               const Ref<Object> top = root.FindDescendant(name);
               return top && part.IsWithin(*top);
           });
}

float SecondsInto(const AnimationClip& clip, double normalizedTime)
{
    // A looping clip at 2.25 plays is at 0.25, and at -0.25 it is at 0.75. One that does not loop
    // holds its first or last moment outside 0..1.
    const double plays = clip.loop ? normalizedTime - std::floor(normalizedTime) : Clamp(normalizedTime, 0.0, 1.0);
    return float(plays) * clip.seconds;
}

}

PoseMixer::PoseMixer(const AnimatorController& controller, Object& root)
{
    for (const AnimatorController::Layer& layer : controller.layers) {
        for (const std::string& name : layer.mask) {
            if (!root.FindDescendant(name))
                Log::Error("{}: \"{}\" has no part \"{}\" to mask", controller.name, root.path(), name);
        }
        // A state without a clip still gets an empty entry, because `Apply` looks states up by the
        // controller's own indices.
        auto& bound = states.emplace_back();
        for (const AnimatorController::State& state : layer.states)
            bound.push_back(state.clip ? Bind(*state.clip, layer.mask, root) : BoundState());
    }
}

PoseMixer::BoundState PoseMixer::Bind(const AnimationClip& clip, std::span<const std::string> mask, Object& root)
{
    const auto complain = [&](const Object& holder, std::string_view what, std::string_view name) {
        Log::Error("{}: \"{}\" has no {} \"{}\"", clip.name, holder.path(), what, name);
    };
    BoundState bound;
    for (const AnimationTrack& track : clip.tracks) {
        const Ref<Object> part = track.part.empty() ? root : root.FindDescendant(track.part);
        const Ref<Entity> holder = part ? track.property->find(*part) : nullptr;
        if (!part) {
            complain(root, "part", track.part);
        } else if (!holder) {
            complain(*part, "property", track.property->name);
        } else if (IsInMask(*part, mask, root)) {
            BoundTrack& added = bound.emplace_back(BoundTrack{&track, ChannelOf(holder, *track.property), {}});
            for (const std::string& choice : track.choices) {
                const Ref<Object> child = part->FindChild(choice);
                if (!child)
                    complain(*part, "part", choice);
                // A missing child keeps its slot as -1, since the keyed value is a position in the
                // track's list of choices.
                added.children.push_back(child ? child->siblingIndex() : -1);
            }
        }
    }
    return bound;
}

size_t PoseMixer::ChannelOf(Ref<Entity> holder, const AnimatedProperty& property)
{
    for (size_t index = 0; index < channels.size(); ++index) {
        if (channels[index].holder == holder && channels[index].property == &property)
            return index;
    }
    // The rest value is read at the first sight of a property, so the object must not have been
    // posed yet. Clips that key the same property share the channel, which is what lets them
    // blend.
    channels.push_back({holder, &property, property.read(*holder)});
    return channels.size() - 1;
}

void PoseMixer::Apply(std::span<const LayerPlayback> layers)
{
    pose.clear();
    for (const Channel& channel : channels)
        pose.push_back(channel.rest);

    // The index also picks from `states`, so the layers must come in the controller's order.
    for (size_t index = 0; index < layers.size(); ++index) {
        const LayerPlayback& layer = layers[index];
        if (layer.weight <= 0)
            continue;
        layerPose = pose;
        for (const LayerPlayback::Visit& visit : layer.visits()) {
            // Each visit is sampled over the result of the layers below, so what its clip does not
            // key shows them through. If a property blends linearly, with 10 below, a settled
            // visit at 20 and one at 40 with a share of 0.25, the layer gives 25; at a weight of
            // 0.5 the pose becomes 17.5.
            visitPose = pose;
            if (const auto& clip = layer.layer().states[visit.state].clip)
                Sample(states[index][visit.state], SecondsInto(*clip, visit.normalizedTime), visitPose);
            Blend(layerPose, visitPose, visit.share());
        }
        Blend(pose, layerPose, layer.weight);
    }

    for (size_t index = 0; index < channels.size(); ++index) {
        // The holder may have gone since binding; its channel is then passed over.
        if (Entity* holder = channels[index].holder.get())
            channels[index].property->write(*holder, pose[index]);
    }
}

void PoseMixer::Sample(const BoundState& state, float seconds, Values& values) const
{
    for (const auto& [track, channel, children] : state) {
        const Vec4 keyed = track->Sample(seconds);
        // For a track with choices, the keyed number selects an entry, and the child's sibling
        // index becomes the value.
        values[channel] = children.empty() ? track->property->OnRest(keyed, channels[channel].rest)
                                           : Vec4(float(children[size_t(keyed.x)]));
    }
}

void PoseMixer::Blend(Values& values, const Values& towards, float share) const
{
    // Also takes weights above 1, so a blend never overshoots its goal.
    if (share >= 1) {
        values = towards;
        return;
    }
    for (size_t index = 0; index < values.size(); ++index) {
        if (values[index] != towards[index])
            values[index] = channels[index].property->Blend(values[index], towards[index], share);
    }
}

}

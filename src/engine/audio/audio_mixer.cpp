/*
 * Builds a list of groups from JSON, each optionally under an earlier one, and lets their decibels
 * be read and set through an exposed parameter name. Gains are worked out on request up the chain
 * of parents, so a change to a parent reaches its children without any update.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/core/resources.h"

namespace bonko {

float AudioMixerGroup::gain() const
{
    // Decibels add up along the chain: -20 under a parent at -20 gives 0.1 * 0.1 = 0.01. At
    // `kSilence` or below the result is exactly 0, whatever the parent has.
    return decibels <= kSilence ? 0 : std::pow(10.0f, decibels / 20) * (parent ? parent->gain() : 1);
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const AssetFile& file)
{
    const Json json = file.ReadJson();
    json.AllowOnly({"groups"});
    auto mixer = std::make_shared<AudioMixer>();
    for (const Json& entry : json["groups"].Items()) {
        entry.AllowOnly({"name", "parent", "decibels", "parameter"});
        auto group = std::make_shared<AudioMixerGroup>();
        group->name = entry["name"].As<std::string>();
        group->decibels = entry["decibels"].Or(0.0f);
        group->parameter = entry["parameter"].Or("");
        if (const Json parent = entry["parent"]) {
            group->parent = mixer->FindGroup(parent.As<std::string>());
            // Since a parent must already be in the list, loading cannot form a cycle, and the
            // recursion in `gain` ends.
            if (!group->parent)
                parent.Fail("no group of that name comes before this one");
        }
        mixer->groups.push_back(std::move(group));
    }
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const
{
    for (const auto& group : groups)
        if (group->name == name)
            return group;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    // If several groups share a parameter name, the first in the list is the one that is set and
    // read.
    AudioMixerGroup* group = GroupExposing(parameter);
    if (group)
        group->decibels = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    const AudioMixerGroup* group = GroupExposing(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

AudioMixerGroup* AudioMixer::GroupExposing(std::string_view parameter) const
{
    // An empty name marks a group that exposes nothing, so it must not match an empty request.
    for (const auto& group : groups)
        if (!parameter.empty() && group->parameter == parameter)
            return group.get();
    return nullptr;
}

}

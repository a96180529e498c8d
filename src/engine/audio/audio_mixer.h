#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bonko {

struct AssetFile;

/// A fader that sources are routed through.
struct AudioMixerGroup {
    /// At or below this many decibels a group is silent.
    static constexpr float kSilence = -80;

    std::string name;
    float decibels = 0;
    /// The group that this one feeds; none for the output.
    std::shared_ptr<AudioMixerGroup> parent;
    /// The name under which the mixer exposes `decibels`; empty for none.
    std::string parameter;

    /// The amplitude factor of this group and all above it.
    float gain() const;
};

/// A tree of groups, whose levels are set through named parameters.
class AudioMixer {
public:
    static constexpr std::string_view kExtension = ".mixer.json";
    /// Reads `{"groups": [{"name", "parent", "decibels", "parameter"}]}`; parents come before their children.
    static std::shared_ptr<AudioMixer> Load(const AssetFile& file);

    /// None when there is no such group.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    /// False when there is no such parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    /// None when there is no such parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    AudioMixerGroup* GroupExposing(std::string_view parameter) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
};

}

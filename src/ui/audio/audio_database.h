#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "engine/audio/audio_mixer.h"

namespace bonko::inline Vorlan::inline AudioSystem {

/// Routes the sounds that carry its id to a group of the mixer.
struct AudioGroup {
    std::int64_t id = 0;
    std::string name;
    std::shared_ptr<bonko::AudioMixerGroup> audioMixerGroup;

    std::int64_t Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::shared_ptr<bonko::AudioMixerGroup>& AudioMixerGroup() const { return audioMixerGroup; }
};

/// The audio groups, by id.
class AudioDatabase {
public:
    static constexpr std::string_view kExtension = ".groups.json";
    static std::shared_ptr<AudioDatabase> Load(const AssetFile& file);
    /// The game's own, and the mixer that its groups belong to.
    static constexpr std::string_view kMainPath = "audio/main";
    static std::shared_ptr<AudioDatabase> Main();

    /// The highest id in use.
    std::int64_t audioGroupIdSeq = -1;
    /// Indexed at the first lookup, which throws if two share an id.
    std::vector<AudioGroup> listAudioGroup;

    /// An unknown id logs an error and gives none.
    const AudioGroup* GetAudioGroup(std::int64_t id);
    std::shared_ptr<AudioMixerGroup> GetAudioMixerGroup(std::int64_t id);
    std::span<const AudioGroup> GetIEnumerableAudioGroup() const { return listAudioGroup; }

private:
    void BuildDictionary();

    bool initialized = false;
    std::map<std::int64_t, AudioGroup> dictAudioGroup;
};

}

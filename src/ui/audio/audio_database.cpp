/*
 * Reads the audio groups from a JSON file and finds them by id. Load resolves the mixer group of
 * each entry and fills a list, from which the first lookup builds a map. Finding a mixer group
 * goes through GetAudioGroup, so it too can build the map, and an unknown id is logged there.
 */
#include "ui/audio/audio_database.h"

#include "base/log.h"
#include "engine/core/resources.h"

namespace bonko::inline Vorlan::inline AudioSystem {

std::shared_ptr<AudioDatabase> AudioDatabase::Load(const AssetFile& file)
{
    const Json json = file.ReadJson();
    json.AllowOnly({"mixer", "groups"});
    const auto mixer = Resources::Require<AudioMixer>(json["mixer"].As<std::string>());

    auto database = std::make_shared<AudioDatabase>();
    for (const Json& entry : json["groups"].Items()) {
        entry.AllowOnly({"id", "name", "mixerGroup"});
        AudioGroup group{entry["id"].As<std::int64_t>(), entry["name"].As<std::string>(),
                         mixer->FindGroup(entry["mixerGroup"].As<std::string>())};
        // Checked at load, so that a wrong name shows up here and not later as a sound without a
        // route.
        if (!group.audioMixerGroup)
            entry["mixerGroup"].Fail("the mixer has no such group");
        // Starting from -1, the ids 3, 7 and 5 leave 7.
        database->audioGroupIdSeq = std::max(database->audioGroupIdSeq, group.id);
        database->listAudioGroup.push_back(std::move(group));
    }
    return database;
}

std::shared_ptr<AudioDatabase> AudioDatabase::Main()
{
    return Resources::Require<AudioDatabase>(kMainPath);
}

const AudioGroup* AudioDatabase::GetAudioGroup(std::int64_t id)
{
    if (!initialized)
        BuildDictionary();
    if (const auto found = dictAudioGroup.find(id); found != dictAudioGroup.end())
        return &found->second;
    Log::Error("Cannot find audio group with id: {}", id);
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioDatabase::GetAudioMixerGroup(std::int64_t id)
{
    const AudioGroup* group = GetAudioGroup(id);
    return group ? group->audioMixerGroup : nullptr;
}

void AudioDatabase::BuildDictionary()
{
    dictAudioGroup.clear();
    for (const AudioGroup& group : listAudioGroup) {
        if (!dictAudioGroup.emplace(group.id, group).second)
            throw std::invalid_argument(fmt::format("Two audio groups have the id {}", group.id));
    }
    // Set last: if a duplicate id throws, the next lookup clears the map and fails again, instead
    // of using a half-filled one.
    initialized = true;
}

}

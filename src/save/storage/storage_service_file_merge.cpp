#include "save/storage/storage_service_file_merge.h"

#include "base/text.h"
#include "engine/platform/device.h"
#include "save/damaged_data_error.h"
#include "save/security/base64.h"
#include "save/security/sg_pass_manager.h"

#include <fmt/format.h>

namespace bonko::inline Vorlan::inline SaveGameSystem::inline StorageServices {
namespace {

constexpr std::string_view dbFileNameNoExtension = "db";
constexpr std::string_view nodeFileNameFormatNoExtension = "n.{0}";

std::string NodeEntryName(std::int64_t nodeId)
{
    return fmt::format(nodeFileNameFormatNoExtension, nodeId);
}

}

void MergedStorageService::OpenFiles(const std::string& databaseId)
{
    const Path rootFolderPath = Device::dataFolder() / "SaveGame" / layout.folder / ("db." + databaseId);
    filePath_Database = rootFolderPath / dbFileName;
    dbPassBytes =
        SGAesEncrypt::GetKeyBytes(SgPassManager::GetOrCreateDbPassInFile(rootFolderPath / dbPassFileName, databaseId));
    const std::string stored = ReadFileIfExists(filePath_Database).value_or("");
    if (stored.empty())
        return;
    ParseTextToDictionary(Decode(stored, layout.file));
    // Node documents without the database's would reissue their ids and so overwrite them.
    if (!dictFileContent.empty() && FindEntry(dbFileNameNoExtension) == dictFileContent.end())
        throw DamagedDataError("The merged save has lost its database document");
}

std::optional<SaveJson> MergedStorageService::LoadDatabaseDataJson(const Database&)
{
    return LoadEntry(dbFileNameNoExtension);
}

std::optional<SaveJson> MergedStorageService::LoadNodeDataJson(const SGNode& node)
{
    if (!node.HasNodeId())
        throw std::logic_error("Không thể load datajson cho node không có nodeId");
    return LoadEntry(NodeEntryName(node.NodeId()));
}

void MergedStorageService::Write(Snapshots& snapshots)
{
    if (snapshots.database)
        SetEntry(dbFileNameNoExtension, snapshots.database);
    for (auto node = snapshots.nodes.rbegin(); node != snapshots.nodes.rend(); ++node)
        SetEntry(NodeEntryName(node->first), node->second);
    WriteFileAtomically(filePath_Database, Encode(ParseDictToString(), layout.file));
    snapshots = {};
}

std::optional<SaveJson> MergedStorageService::LoadEntry(std::string_view name)
{
    const std::scoped_lock lock(mapMutex);
    const auto entry = FindEntry(name);
    if (entry == dictFileContent.end())
        return std::nullopt;
    return SaveJson::Parse(Decode(entry->second, layout.entries));
}

void MergedStorageService::SetEntry(std::string_view name, const std::optional<SaveJson>& document)
{
    std::string content = document ? Encode(document->ToString(), layout.entries) : "";
    const std::scoped_lock lock(mapMutex);
    const auto entry = FindEntry(name);
    const bool exists = entry != dictFileContent.end();
    if (document && exists)
        entry->second = std::move(content);
    else if (document)
        dictFileContent.emplace_back(name, std::move(content));
    else if (exists)
        dictFileContent.erase(entry);
}

MergedStorageService::Entries::iterator MergedStorageService::FindEntry(std::string_view name)
{
    return std::ranges::find(dictFileContent, name, &Entries::value_type::first);
}

std::string MergedStorageService::Encode(std::string_view text, Encoding encoding) const
{
    if (encoding == Encoding::Encrypted)
        return SGAesEncrypt::EncryptString(text, *dbPassBytes);
    return encoding == Encoding::Base64 ? ToBase64(text) : std::string(text);
}

std::string MergedStorageService::Decode(std::string_view text, Encoding encoding) const
{
    if (encoding == Encoding::Encrypted)
        return SGAesEncrypt::DecryptString(text, *dbPassBytes);
    return encoding == Encoding::Base64 ? FromBase64(text) : std::string(text);
}

void MergedStorageService::ParseTextToDictionary(std::string_view text)
{
    const std::scoped_lock lock(mapMutex);
    if (layout.map == MapForm::JsonObject) {
        const SaveJson object = SaveJson::Parse(text);
        for (const auto& [name, content] : object.members())
            dictFileContent.emplace_back(name, content.AsText());
        return;
    }
    const std::vector<std::string> pieces = Split(text, ',');
    if (pieces.size() % 2 != 0)
        throw DamagedDataError("Số lượng phần tử không chẵn -> check lại");
    for (std::size_t index = 0; index < pieces.size(); index += 2)
        dictFileContent.emplace_back(pieces[index], pieces[index + 1]);
}

std::string MergedStorageService::ParseDictToString()
{
    const std::scoped_lock lock(mapMutex);
    if (layout.map == MapForm::JsonObject) {
        SaveJson object;
        for (const auto& [name, content] : dictFileContent)
            object.Append(name, SaveJson(content));
        return object.ToString();
    }
    std::string pairs;
    for (const auto& [name, content] : dictFileContent)
        pairs += fmt::format("{}{},{}", pairs.empty() ? "" : ",", name, content);
    return pairs;
}

}

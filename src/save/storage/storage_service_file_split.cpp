/*
 * Keeps a save database as encrypted files in one folder and answers damage with an empty start
 * instead of a failed load. OpenFiles has to run first, since it sets the folder and key used by
 * everything else. Loads go through ReadDocument, which gives none for a missing file and lets
 * DamagedDataError out to its callers, who rename what is damaged. Write hands its batch to Store
 * and leaves in it whatever could not be stored.
 */
#include "save/storage/storage_service_file_split.h"

#include "base/log.h"
#include "save/damaged_data_error.h"
#include "save/save_game.h"
#include "save/security/sg_pass_manager.h"

namespace bonko::inline Vorlan::inline SaveGameSystem::inline StorageServices {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view rootFolderPathFormat = "SaveGame/FileSplit/db.{0}";
constexpr std::string_view nodeFileNameFormat = "n.{0}.dat";

/// Renames a file or folder out of the way, which works on a full disk too, and returns its new path.
Path SetAside(const Path& path)
{
    // Takes the first free number: with damaged-1.n.5.dat already there, n.5.dat becomes
    // damaged-2.n.5.dat.
    for (int number = 1;; ++number) {
        Path aside = path.parent_path() / fmt::format("damaged-{}.{}", number, path.filename().string());
        if (!fs::exists(aside)) {
            fs::rename(path, aside);
            Log::Warning("Unreadable save data is kept as {}", aside.string());
            return aside;
        }
    }
}

}

void StorageService_FileSplit::OpenFiles(const std::string& databaseId)
{
    rootFolderPath = SaveGame::persistentDataPath() / fmt::format(rootFolderPathFormat, databaseId);
    const auto getKey = [&] {
        return SGAesEncrypt::GetKeyBytes(
            SgPassManager::GetOrCreateDbPassInFile(rootFolderPath / dbPassFileName, databaseId));
    };
    try {
        dbPassBytes = getKey();
    } catch (const DamagedDataError& error) {
        Log::Exception(error);
        Log::Error("Get DB Pass Error -> Delete database and re-create");
        // Nothing in the folder can be decrypted without its password, so the whole folder moves
        // away and the second getKey() makes a new password.
        SetAside(rootFolderPath);
        dbPassBytes = getKey();
    }
}

std::optional<SaveJson> StorageService_FileSplit::LoadDatabaseDataJson(const Database& served)
{
    const std::scoped_lock lock(served.databaseLock());
    std::optional<SaveJson> document;
    try {
        document = ReadDocument(rootFolderPath / dbFileName);
    } catch (const DamagedDataError& error) {
        Log::Exception(error);
        StartOverWithSamePassword();
        return SaveJson();
    }
    // Without the top level the ids start again, and would overwrite the files of the nodes that had them.
    if ((!document || document->members().empty()) && HasNodeFiles())
        StartOverWithSamePassword();
    return document;
}

std::optional<SaveJson> StorageService_FileSplit::LoadNodeDataJson(const SGNode& node)
{
    const std::scoped_lock lock(node.databaseLock());
    if (!node.HasNodeId())
        throw std::logic_error("Không thể load dataJson cho node không có nodeId");
    return LoadNodeDataJsonNoLock(node.NodeId());
}

// Takes no lock, so it relies only on the folder path and key that OpenFiles has set.
std::optional<SaveJson> StorageService_FileSplit::LoadNodeDataJsonNoLock(std::int64_t nodeId)
{
    const Path file = GetFilePath_Node(nodeId);
    try {
        return ReadDocument(file);
    } catch (const DamagedDataError& error) {
        Log::Exception(error);
        SetAside(file);
        return SaveJson();
    }
}

void StorageService_FileSplit::Write(Snapshots& snapshots)
{
    // No node goes before the sequence that issued its id, or a kill would let that id be issued again.
    if (snapshots.database && !Store(rootFolderPath / dbFileName, snapshots.database))
        return;
    snapshots.database.reset();

    // Documents are written in the first pass and files removed in the second. A kill in between
    // leaves a file too many, rather than a parent's entry whose file is gone.
    for (const bool removing : {false, true}) {
        std::erase_if(snapshots.nodes, [&](const auto& entry) {
            const auto& [nodeId, document] = entry;
            // While removing is false, a node with a document is stored and one without is
            // skipped; the second pass is the reverse. A failed Store returns false, which keeps
            // the entry.
            return document.has_value() != removing && Store(GetFilePath_Node(nodeId), document);
        });
    }
}

bool StorageService_FileSplit::Store(const Path& file, const std::optional<SaveJson>& document)
{
    try {
        if (document)
            WriteFileAtomically(file, SGAesEncrypt::EncryptStringToBytes(document->ToString(), *dbPassBytes));
        else
            fs::remove(file);
        failingFiles.erase(file);
        return true;
    } catch (const std::exception& error) {
        // A file that keeps failing is logged once, until a success takes it out of the set.
        if (failingFiles.insert(file).second)
            Log::Exception(error);
        return false;
    }
}

Path StorageService_FileSplit::GetFilePath_Node(std::int64_t nodeId) const
{
    return rootFolderPath / fmt::format(nodeFileNameFormat, nodeId);
}

std::optional<SaveJson> StorageService_FileSplit::ReadDocument(const Path& file) const
{
    if (!dbPassBytes)
        throw std::logic_error("The database has not been opened");
    const std::optional<std::string> bytes = ReadFileIfExists(file);
    if (!bytes)
        return std::nullopt;
    return SaveJson::Parse(SGAesEncrypt::DecryptBytesToString(*bytes, *dbPassBytes));
}

bool StorageService_FileSplit::HasNodeFiles() const
{
    // Matches n.5.dat but not db.dat, dbp.dat or a renamed damaged-1.n.5.dat.
    return std::ranges::any_of(fs::directory_iterator(rootFolderPath), [](const fs::directory_entry& entry) {
        return entry.path().filename().string().starts_with("n.");
    });
}

void StorageService_FileSplit::StartOverWithSamePassword() const
{
    const Path aside = SetAside(rootFolderPath);
    // dbPassBytes stays in use, so the new folder needs the same password, or the next OpenFiles
    // would get a key that does not fit the files written from now on.
    WriteFileAtomically(rootFolderPath / dbPassFileName, ReadFile(aside / dbPassFileName));
}

}

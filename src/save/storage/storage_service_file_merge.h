#pragma once

#include "save/security/sg_aes_encrypt.h"
#include "save/storage/background_storage_service.h"

namespace bonko::inline Vorlan::inline SaveGameSystem::inline StorageServices {

/// Keeps all the documents of a database in one map, "db" and "n.ID", and that map in one file. Damage makes the
/// opening or the load fail and touches nothing. These are alternatives to the file-split service, which the game uses.
class MergedStorageService : public BackgroundStorageService {
public:
    std::optional<SaveJson> LoadDatabaseDataJson(const Database& served) override;
    std::optional<SaveJson> LoadNodeDataJson(const SGNode& node) override;

protected:
    enum class Encoding { Plain, Base64, Encrypted };
    enum class MapForm { JsonObject, CommaPairs };

    struct Layout {
        /// Under "SaveGame".
        std::string_view folder;
        Encoding entries;
        MapForm map;
        Encoding file;
    };

    /// A pass at the first tick after a change, and at least every tenth.
    static constexpr WriterTiming kQuickTiming{.tick = 16, .checkPerMillisecond = 15, .maxMillisecondIgnoreSave = 159};

    MergedStorageService(Layout layout, WriterTiming timing, WriterMode mode)
        : BackgroundStorageService(timing, mode), layout(layout)
    {}

private:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    void OpenFiles(const std::string& databaseId) override;
    void Write(Snapshots& snapshots) override;

    std::optional<SaveJson> LoadEntry(std::string_view name);
    /// With no document it removes the entry.
    void SetEntry(std::string_view name, const std::optional<SaveJson>& document);
    Entries::iterator FindEntry(std::string_view name);
    std::string Encode(std::string_view text, Encoding encoding) const;
    std::string Decode(std::string_view text, Encoding encoding) const;
    void ParseTextToDictionary(std::string_view text);
    std::string ParseDictToString();

    const Layout layout;
    Path filePath_Database;
    std::optional<CipherKey> dbPassBytes;
    std::mutex mapMutex;
    /// In the order of their first writing.
    Entries dictFileContent;
};

/// The map as a JSON object of plain documents, encrypted whole.
class StorageService_FileMerge final : public MergedStorageService {
public:
    explicit StorageService_FileMerge(WriterMode mode = WriterMode::Background)
        : MergedStorageService({"FileMerge", Encoding::Plain, MapForm::JsonObject, Encoding::Encrypted}, {}, mode)
    {}

    bool HasRunningProcess() override { return IsUpdatingAllChangesToDisk(); }
};

/// Names and encrypted documents, joined by commas.
class StorageService_FileMerge2 final : public MergedStorageService {
public:
    explicit StorageService_FileMerge2(WriterMode mode = WriterMode::Background)
        : MergedStorageService({"FileMerge2", Encoding::Encrypted, MapForm::CommaPairs, Encoding::Plain}, kQuickTiming,
                               mode)
    {}
};

/// Names and Base64 documents, joined by commas and encrypted whole.
class StorageService_FileMerge3 final : public MergedStorageService {
public:
    explicit StorageService_FileMerge3(WriterMode mode = WriterMode::Background)
        : MergedStorageService({"FileMerge3", Encoding::Base64, MapForm::CommaPairs, Encoding::Encrypted}, kQuickTiming,
                               mode)
    {}
};

/// A plain JSON object of encrypted documents.
class StorageService_FileMerge4 final : public MergedStorageService {
public:
    explicit StorageService_FileMerge4(WriterMode mode = WriterMode::Background)
        : MergedStorageService({"FileMerge4", Encoding::Encrypted, MapForm::JsonObject, Encoding::Plain}, kQuickTiming,
                               mode)
    {}
};

}

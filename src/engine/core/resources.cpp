/*
 * Finds, loads and caches assets by kind and path, ignoring case. Files are indexed by name up
 * front, but an entry is made only when a path is first asked for or listed, and its asset only on
 * the first `Load`. Registered makers share the same entries and so take precedence over files. An
 * asset stays cached until `LetGoOfUnused` drops it or a new registration replaces its entry.
 */
#include "engine/core/resources.h"

#include <map>
#include <set>
#include <typeindex>
#include <utility>

#include "base/global.h"
#include "base/log.h"
#include "base/text.h"

namespace bonko {
namespace {

struct Entry {
    std::string path;
    std::function<std::shared_ptr<void>()> make;
    bool (*partsInUse)(const void* asset) = nullptr;
    std::shared_ptr<void> asset;
    // Set with a null `asset`, this means that loading failed or is still under way; `Load` then
    // returns null without another attempt.
    bool tried = false;
};

/// Both maps are keyed in lower case.
struct Library {
    Library()
    {
        // Only the first folder that exists is indexed.
        for (const Path& folder : {ProgramFolder() / "assets", ProgramFolder() / "../share/bonko/assets"}) {
            if (std::filesystem::is_directory(folder)) {
                Index(folder);
                break;
            }
        }
    }

    void Index(const Path& folder)
    {
        // Joining with "" adds the trailing separator, so the names cut out below do not start
        // with a slash.
        const size_t prefixLength = (folder / "").native().size();
        for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
            if (!item.is_regular_file())
                continue;
            const std::string name = item.path().native().substr(prefixLength);
            // Cuts at the first dot after the last slash: "models/tree.lod.glb" becomes
            // "models/tree", leaving ".lod.glb" as the extension. Dots in folder names do not
            // count.
            const std::string path = name.substr(0, name.find('.', name.rfind('/') + 1));
            // A file indexed later replaces an earlier one of the same name, but entries already
            // made keep the file they captured.
            filesByName[ToLower(name)] = {path, name, item.path()};
        }
    }

    std::map<std::string, AssetFile> filesByName;
    std::map<std::type_index, std::map<std::string, Entry>> entries;
};

std::shared_ptr<void> LoadFile(const Resources::detail::Kind& kind, const AssetFile& file)
{
    try {
        return kind.load(file);
    } catch (const JsonError&) {
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.name + ": " + error.what());
    }
}

Entry* FindEntry(const Resources::detail::Kind& kind, std::string_view path)
{
    Library& library = Global<Library>();
    auto& entries = library.entries[kind.type];
    const std::string key = ToLower(path);
    if (const auto known = entries.find(key); known != entries.end())
        return &known->second;

    // The extension is appended as it is to a lower-case key, so a kind must give it in lower
    // case.
    const auto file = library.filesByName.find(key + std::string(kind.extension));
    if (!kind.load || file == library.filesByName.end())
        return nullptr;
    // Map nodes do not move, so the returned pointer survives entries added by nested loads.
    return &(entries[key] = {file->second.path, [kind, file = file->second] { return LoadFile(kind, file); },
                             kind.partsInUse});
}

}

std::string AssetFile::ReadBytes() const
{
    return ReadFile(location);
}

Json AssetFile::ReadJson() const
{
    return Json::Parse(ReadBytes(), name);
}

std::shared_ptr<void> Resources::detail::Load(const Kind& kind, std::string_view path)
{
    Entry* entry = FindEntry(kind, path);
    if (!entry)
        return nullptr;
    // Marked first, so that an asset that refers to itself finds nothing instead of recursing.
    if (!std::exchange(entry->tried, true))
        Guarded([entry] { entry->asset = entry->make(); });
    return entry->asset;
}

std::shared_ptr<void> Resources::detail::Require(const Kind& kind, std::string_view path)
{
    auto asset = Load(kind, path);
    if (!asset)
        throw std::runtime_error(fmt::format("The asset \"{}{}\" is missing or broken", path, kind.extension));
    return asset;
}

std::vector<std::string> Resources::detail::Paths(const Kind& kind, std::string_view folder)
{
    Library& library = Global<Library>();
    const std::string prefix = ToLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    // Makes entries for matching files without loading them, so that the loop below lists files
    // and registered assets alike, each path once and sorted by its lower-case key.
    for (const auto& [key, file] : library.filesByName) {
        if (key.starts_with(prefix) && std::string_view(key).substr(file.path.size()) == kind.extension)
            FindEntry(kind, file.path);
    }
    std::vector<std::string> paths;
    for (const auto& [key, entry] : library.entries[kind.type]) {
        if (key.starts_with(prefix))
            paths.push_back(entry.path);
    }
    return paths;
}

void Resources::detail::Register(const Kind& kind, std::string_view path, std::function<std::shared_ptr<void>()> make)
{
    // Replaces the whole entry, so an asset cached under this path is let go and the new maker
    // runs on the next `Load`.
    Global<Library>().entries[kind.type][ToLower(path)] = {std::string(path), std::move(make), kind.partsInUse};
}

void Resources::LetGoOfUnused()
{
    // Again while any went, since an asset that went may have been the last to hold another, such as a model its
    // textures.
    for (bool wentAny = true; std::exchange(wentAny, false);) {
        for (auto& [type, entries] : Global<Library>().entries) {
            for (auto& [key, entry] : entries) {
                // A count of 1 means that only the library holds the asset. With a model holding a
                // texture, the first pass drops the model, the second the texture, and the third
                // finds nothing and ends the loop. Kinds without `partsInUse` are never dropped.
                if (entry.partsInUse && entry.asset && entry.asset.use_count() == 1 &&
                    !entry.partsInUse(entry.asset.get())) {
                    entry.asset.reset();
                    // Lets the next `Load` make the asset again.
                    entry.tried = false;
                    wentAny = true;
                }
            }
        }
    }
}

void Resources::AddFolder(const Path& folder)
{
    Global<Library>().Index(folder);
}

std::vector<AssetFile> Resources::Files()
{
    std::vector<AssetFile> files;
    for (const auto& [key, file] : Global<Library>().filesByName)
        files.push_back(file);
    return files;
}

}

/*
 * Keeps whole numbers and texts in a map and mirrors it to one JSON file. Store reads the file
 * when it is constructed; getters and setters then touch memory alone, and Write brings the disk
 * up to date. The path is fixed at construction, so the data folder must be set before the store
 * is first used.
 */
#include "engine/platform/key_value_store.h"

#include "base/global.h"
#include "base/json.h"
#include "engine/core/application.h"
#include "engine/platform/device.h"

namespace bonko::KeyValueStore {
namespace {

using Value = std::variant<int, std::string>;

std::string ToJson(const Value& value)
{
    const auto* text = std::get_if<std::string>(&value);
    return text ? Json::Quote(*text) : std::to_string(std::get<int>(value));
}

class Store : public Entity {
public:
    Store()
    {
        Read();
        // The flag is ignored, so the store writes whichever value the event carries.
        Application::onPause().Add(this, [this](bool) { Write(); });
    }
    // At destruction rather than in a quit hook: objects that are destroyed at shutdown may still store something.
    ~Store() override { Write(); }

    void Write()
    {
        // Unchanged values cost no disk access. The copy is updated only after a successful write,
        // so after a failure the next call tries again.
        if (values != written && Guarded([this] { WriteFileAtomically(file, Serialized()); }))
            written = values;
    }

    // The transparent comparison lets find and contains take a string_view without building a
    // string.
    std::map<std::string, Value, std::less<>> values;

private:
    void Read()
    {
        try {
            // A missing file reads as an empty object.
            for (const auto& [key, value] : Json::Parse(ReadFileIfExists(file).value_or("{}"), file).Members())
                values[key] = value.IsString() ? Value(value.As<std::string>()) : Value(value.As<int>());
        } catch (const JsonError& error) {
            Log::Warning("Setting a damaged file aside: {}", error.what());
            // The damaged file is kept under another name, leaving the path free for the next
            // write.
            std::filesystem::rename(file, file.string() + ".damaged");
            // Drops the members that were read before the error, so the store starts empty.
            values.clear();
        }
        // Also after damage: both maps are then empty, and no file is written until a value is
        // set.
        written = values;
    }

    std::string Serialized() const
    {
        std::vector<std::string> members;
        // The map is sorted by key, so equal contents give equal text.
        for (const auto& [key, value] : values)
            members.push_back(fmt::format("\n  {}: {}", Json::Quote(key), ToJson(value)));
        return fmt::format("{{{}\n}}\n", fmt::join(members, ","));
    }

    const Path file = Device::dataFolder() / "key-values.json";
    decltype(values) written;
};

template <class T>
T Get(std::string_view key, T fallback)
{
    const auto& values = Global<Store>().values;
    const auto found = values.find(key);
    // The type is checked before std::get, which would throw on a value of the other kind.
    return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

}

bool Has(std::string_view key)
{
    return Global<Store>().values.contains(key);
}

int GetInt(std::string_view key, int fallback)
{
    return Get(key, fallback);
}

void SetInt(std::string_view key, int value)
{
    // Replaces an earlier value of either kind.
    Global<Store>().values[std::string(key)] = value;
}

std::string GetString(std::string_view key)
{
    return Get(key, std::string());
}

void SetString(std::string_view key, std::string value)
{
    Global<Store>().values[std::string(key)] = std::move(value);
}

void Delete(std::string_view key)
{
    Global<Store>().values.erase(std::string(key));
}

void Flush()
{
    Global<Store>().Write();
}

}

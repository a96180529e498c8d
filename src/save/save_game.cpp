/*
 * Keeps the open databases in one global record: a map of those logged in by id, the current
 * default and the shared one. Logging in returns the open handle for an id if there is one, and
 * otherwise opens a new database on a storage service of its own. Logging out closes before it
 * forgets, so a handle still held elsewhere can tell that it is closed. A second global holds the
 * data folder and the device id.
 */
#include "save/save_game.h"

#include "base/global.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/platform/device.h"
#include "reactive/vorlan_rx.h"
#include "save/security/save_secrets.h"
#include "save/storage/storage_service_provider.h"

namespace bonko::inline Vorlan::inline SaveGameSystem::SaveGame {
namespace {

constexpr std::string_view defaultDatabaseId = "0";
constexpr std::string_view sharedDatabaseId = "shared";

struct Machine {
    Path persistentDataPathInternal = Device::dataFolder();
    std::string deviceUniqueIdentifierInternal;
};

struct Logins {
    Logins()
    {
        // Globals die newest first, and the last writes need these two.
        SaveSecrets::Get();
        VorlanRx::onApplicationQuit();
    }

    /// A handle that is still held somewhere must not keep a writer running into the next world.
    ~Logins()
    {
        for (const auto& [id, database] : dictDatabase)
            database.CloseDatabase();
        // The shared database is in the map only if it was also logged in by its id, so it is
        // closed separately.
        if (sharedDatabase)
            sharedDatabase.CloseDatabase();
    }

    void Forget(const std::string& databaseId)
    {
        // Dropping the default as well makes the next `Default()` log in again instead of
        // returning a closed database.
        if (defaultDatabase && defaultDatabase.DatabaseId() == databaseId)
            defaultDatabase = {};
        dictDatabase.erase(databaseId);
    }

    std::map<std::string, Database, std::less<>> dictDatabase;
    Database defaultDatabase;
    Database sharedDatabase;
};

Database OpenDatabase(std::string_view databaseId)
{
    Database database(std::string(databaseId), StorageServiceProvider::Generate());
    database.OpenDatabase();
    return database;
}

}

Database Default()
{
    const Database& current = Global<Logins>().defaultDatabase;
    return current ? current : Login();
}

Database Shared()
{
    Database& shared = Global<Logins>().sharedDatabase;
    // Logging out by the shared id closes this database but leaves the handle here, so a closed
    // one is replaced by a newly opened one.
    if (!shared || shared.IsDatabaseClosed())
        shared = OpenDatabase(sharedDatabaseId);
    return shared;
}

Database Login()
{
    return Global<Logins>().defaultDatabase = Login(defaultDatabaseId);
}

Database Login(std::string_view databaseId)
{
    Logins& logins = Global<Logins>();
    // `Login("Slot1")` is stored as "slot1", and lookups find it only under that spelling.
    const std::string id = ToLower(databaseId);
    if (Database known = GetDatabaseLoggedIn(id)) {
        if (!known.IsDatabaseClosed()) {
            Log::Info("<color=green>Đã login trước đó rồi</color>");
            return known;
        }
        // This one was closed through a handle without a logout. The old entry must go, since
        // `emplace` below would not replace it.
        logins.Forget(id);
    }

    // One folder must never have two writers.
    Database database = id == sharedDatabaseId ? Shared() : OpenDatabase(id);
    // Reached only when opening did not throw, so a failed login leaves no entry behind.
    logins.dictDatabase.emplace(id, database);
    Log::Info("<color=green>Login thành công: {0}</color>", id);
    return database;
}

void Logout()
{
    Logout(defaultDatabaseId);
}

void Logout(std::string_view databaseId)
{
    // This copy keeps the tree alive, and with it the id string that `Forget` takes by reference,
    // while the map drops its own handle.
    const Database database = GetDatabaseLoggedIn(databaseId);
    if (!database) {
        Log::Info("Database chưa login nên không cần logout: {}", databaseId);
        return;
    }
    database.CloseDatabase();
    Global<Logins>().Forget(database.DatabaseId());
    Log::Info("<color=green>Logout thành công: {0}</color>", databaseId);
}

// A database closed through its handle still counts as logged in until `Logout` removes the entry
// or a new `Login` replaces it.
bool IsLoggedIn(std::string_view databaseId)
{
    return static_cast<bool>(GetDatabaseLoggedIn(databaseId));
}

Database GetDatabaseLoggedIn(std::string_view databaseId)
{
    const auto& databases = Global<Logins>().dictDatabase;
    const auto found = databases.find(databaseId);
    return found == databases.end() ? Database() : found->second;
}

void SetDefaultDatabase(std::string_view databaseId)
{
    // An id that is not logged in leaves the current default in place.
    if (const Database database = GetDatabaseLoggedIn(databaseId))
        Global<Logins>().defaultDatabase = database;
    else
        Log::Error("Chưa login database với id này nên không thể set làm default: {}", databaseId);
}

std::string_view DefaultDatabaseId()
{
    return defaultDatabaseId;
}

std::string_view SharedDatabaseId()
{
    return sharedDatabaseId;
}

void InitializeOnLoad()
{
    // The folder already has a value before this runs, but the device id is set only here.
    Global<Machine>() = {Device::dataFolder(), Device::id()};
}

const Path& persistentDataPath()
{
    return Global<Machine>().persistentDataPathInternal;
}

const std::string& deviceUniqueIdentifier()
{
    return Global<Machine>().deviceUniqueIdentifierInternal;
}

}

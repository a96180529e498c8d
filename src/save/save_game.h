#pragma once

#include "base/file.h"
#include "save/database.h"

/// The way into the save: opens databases by id and keeps those that are logged in. Main thread only.
/// `Login` lower-cases its id; the others take theirs as it is. An error in opening reaches the caller.
namespace bonko::inline Vorlan::inline SaveGameSystem::SaveGame {

/// The database of the game's records, logged in on first use.
Database Default();
/// A second database, opened on first use without a login.
Database Shared();

/// Logs in `DefaultDatabaseId()` and makes it the default.
Database Login();
Database Login(std::string_view databaseId);
/// Writes what is pending, closes the database and forgets it.
void Logout();
void Logout(std::string_view databaseId);

bool IsLoggedIn(std::string_view databaseId);
/// Null when it is not logged in.
Database GetDatabaseLoggedIn(std::string_view databaseId);
void SetDefaultDatabase(std::string_view databaseId);

std::string_view DefaultDatabaseId();
std::string_view SharedDatabaseId();

/// The start-up hook: notes the two values below and opens nothing.
void InitializeOnLoad();
const Path& persistentDataPath();
const std::string& deviceUniqueIdentifier();

}

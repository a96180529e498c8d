#pragma once

#include "base/file.h"

/// Gives each database a password of its own, 32 random characters, and keeps it encrypted under a key made from the
/// setting `save.keyTemplate`. A stored one that does not decrypt to a password throws `DamagedDataError`;
/// a missing or blank one is made anew.
namespace bonko::inline Vorlan::inline SaveGameSystem::inline Security::SgPassManager {

/// A new password is on the disk before this returns.
std::string GetOrCreateDbPassInFile(const Path& filePath, std::string_view databaseId);
/// The same, kept in the key-value store.
std::string GetOrCreateDbPassInPlayerPref(std::string_view databaseId);

}

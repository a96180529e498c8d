#pragma once

#include <string>
#include <string_view>

/// Small whole numbers and texts by name, kept in the data folder apart from the save. A value of the other kind reads
/// as missing. Changes reach the disk on pause, on quit and on `Flush`.
namespace bonko::KeyValueStore {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
std::string GetString(std::string_view key);
void SetString(std::string_view key, std::string value);
void Delete(std::string_view key);
/// A failure is logged and the changes stay pending.
void Flush();

}

#pragma once

#include "save/storage/storage_service_file_split.h"

/// The one place that decides how the game's databases are stored.
namespace bonko::inline Vorlan::inline SaveGameSystem::StorageServiceProvider {

/// A service that is not open yet.
inline std::unique_ptr<StorageService> Generate()
{
    return std::make_unique<StorageService_FileSplit>();
}

}

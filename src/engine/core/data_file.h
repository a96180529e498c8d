#pragma once

#include "engine/core/resources.h"

namespace bonko {

/// A plain `NAME.json` under `assets/`, for tuning that needs no asset type of its own.
struct DataFile {
    static constexpr std::string_view kExtension = ".json";
    static std::shared_ptr<DataFile> Load(const AssetFile& file) { return std::make_shared<DataFile>(file.ReadJson()); }

    /// Throws when the file is missing or broken.
    static Json Read(std::string_view path) { return Resources::Require<DataFile>(path)->json; }

    Json json;
};

}

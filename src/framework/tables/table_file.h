#pragma once

#include "engine/core/resources.h"

namespace bonko::inline Vorlan::inline DataTableSystem::inline SoTableSystem {

/// The asset behind a table: a JSON array with one object per row.
struct TableFile {
    static constexpr std::string_view kExtension = ".table.json";
    static std::shared_ptr<TableFile> Load(const AssetFile& file);

    std::vector<Json> rows;
};

}

/*
 * Reads a table's asset as JSON and hands on its items as rows, failing on anything but an array.
 */
#include "framework/tables/table_file.h"

namespace bonko::inline Vorlan::inline DataTableSystem::inline SoTableSystem {

std::shared_ptr<TableFile> TableFile::Load(const AssetFile& file)
{
    const Json json = file.ReadJson();
    if (!json.IsArray())
        json.Fail("a table is an array of rows");
    return std::make_shared<TableFile>(TableFile{json.Items()});
}

}

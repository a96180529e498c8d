/*
 * Loads the list of window layers from JSON and turns a layer's id into the first sorting order of
 * its band. The order depends on the layer's position in the list, not on the id itself.
 * DictIdToIndex stores those positions at the first lookup, so the list has to be complete by
 * then.
 */
#include "ui/window/window_sorting_database.h"

#include "base/log.h"
#include "engine/core/resources.h"

namespace bonko::inline Vorlan::inline WindowSystem {

std::shared_ptr<WindowSortingDatabase> WindowSortingDatabase::Load(const AssetFile& file)
{
    const Json json = file.ReadJson();
    auto database = std::make_shared<WindowSortingDatabase>();
    database->activeWindowCapacityPerLayer = json["activeWindowCapacityPerLayer"].As<int>();
    // A new database starts with default layers; without this the file's layers would be appended
    // to them.
    database->listWindowSortingLayerData.clear();
    for (const Json& layer : json["listWindowSortingLayerData"].Items())
        database->listWindowSortingLayerData.push_back(
            {layer["id"].As<int>(), layer["name"].As<std::string>(), layer["spacingStart"].As<int>()});
    return database;
}

std::shared_ptr<WindowSortingDatabase> WindowSortingDatabase::Instance()
{
    auto database = Resources::Load<WindowSortingDatabase>(kPath);
    if (!database)
        Log::Error("Cannot found Window Sorting Database at path: {}.asset", kPath);
    return database;
}

int WindowSortingDatabase::GetStartOrderInLayer(int id)
{
    const int index = GetLayerIndexById(id);
    if (index < 0)
        return 0;
    int order = index * activeWindowCapacityPerLayer;
    // The layer's own spacing counts too. With the default list and capacity, id 2 has index 2 and
    // gets 2 * 20 + 3 * 5 = 55.
    for (int i = 0; i <= index; ++i)
        order += listWindowSortingLayerData.at(i).spacingStart;
    return order;
}

int WindowSortingDatabase::GetLayerIndexById(int id)
{
    if (const auto found = DictIdToIndex().find(id); found != dictIdToIndex.end())
        return found->second;
    Log::Error("Không tìm thấy index với window sorting layer id: {}", id);
    return -1;
}

const std::map<int, int>& WindowSortingDatabase::DictIdToIndex()
{
    if (dictIdToIndex.empty()) {
        int index = 0;
        for (const WindowSortingLayerData& layer : listWindowSortingLayerData) {
            // The index advances even for a duplicate, so it stays equal to the position in the
            // list: ids 0, 1, 1, 2 put id 2 at index 3.
            if (!dictIdToIndex.emplace(layer.id, index++).second)
                Log::Error("Window sorting layer id {} is listed twice", layer.id);
        }
    }
    return dictIdToIndex;
}

}

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bonko {
struct AssetFile;
}

namespace bonko::inline Vorlan::inline WindowSystem {

/// One band of sorting orders.
struct WindowSortingLayerData {
    int id = 0;
    std::string name;
    /// Orders left free below the band.
    int spacingStart = 5;
};

/// The bands in which windows are drawn.
class WindowSortingDatabase {
public:
    static constexpr std::string_view kPath = "Vorlan/WindowSystem/Window Sorting Database";
    static constexpr std::string_view kExtension = ".sorting.json";
    static std::shared_ptr<WindowSortingDatabase> Load(const AssetFile& file);

    /// None, with an error in the log, when the asset is missing.
    static std::shared_ptr<WindowSortingDatabase> Instance();

    /// Orders set aside for each band. Nothing stops further windows from running on into the next.
    int activeWindowCapacityPerLayer = 20;
    /// Lowest first.
    std::vector<WindowSortingLayerData> listWindowSortingLayerData{
        {0, "Base"}, {1, "Bar"}, {2, "Popup"}, {3, "Front All"}};

    /// The band's first sorting order. An unknown id logs an error and gives 0.
    int GetStartOrderInLayer(int id);
    /// An unknown id logs an error and gives -1.
    int GetLayerIndexById(int id);
    /// Built on first use. Of two layers with one id, the second is logged and left out.
    const std::map<int, int>& DictIdToIndex();

private:
    std::map<int, int> dictIdToIndex;
};

}

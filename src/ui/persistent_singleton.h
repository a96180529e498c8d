#pragma once

#include <string_view>

#include "base/global.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"

namespace bonko::inline Vorlan::inline UI {

/// The one `T` that outlives scene loads.
template <class T>
class PersistentSingleton {
public:
    /// False before there is one and after it is destroyed.
    static Ref<T>& instance() { return Global<PersistentSingleton>().held; }

    /// For a created hook. The first candidate is kept; any other logs the line, if any, is destroyed and gets false.
    static bool Claim(T& candidate, std::string_view duplicateLine = {})
    {
        if (instance() && instance().get() != &candidate) {
            if (!duplicateLine.empty())
                Log::Info("{}", duplicateLine);
            Destroy(candidate.object());
            return false;
        }
        instance() = candidate;
        Scenes::KeepAcrossLoads(candidate.object());
        return true;
    }

private:
    Ref<T> held;
};

/// The first asset of a type in the framework's settings folder, or none.
template <class T>
std::shared_ptr<T> LoadFrameworkSetting()
{
    const std::vector<std::string> paths = Resources::Paths<T>("Vorlan");
    return paths.empty() ? nullptr : Resources::Load<T>(paths.front());
}

}

#pragma once

#include "engine/core/component.h"
#include "engine/core/resources.h"

#include <memory>
#include <string_view>
#include <vector>

namespace bonko {

/// Keeps assets loaded for as long as its object lives. A scene that holds what it will need later loads it while it
/// is built, rather than in the frame that first uses it, and nothing lets go of it in between.
class AssetHolder : public Component {
public:
    /// Throws, as Resources::Require does, when there is no such asset.
    template <class T>
    void Hold(std::string_view path)
    {
        held.push_back(Resources::Require<T>(path));
    }

private:
    std::vector<std::shared_ptr<const void>> held;
};

}

#pragma once

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "ui/audio/audio_asset.h"

namespace bonko::prototype {

/// Plays sounds by their resource names on its object's own source.
class soundResources : public Component {
public:
    /// The last one played.
    std::shared_ptr<AudioAsset> clip;

    /// A missing sound is logged and nothing plays.
    void play(std::string_view name);
};

}

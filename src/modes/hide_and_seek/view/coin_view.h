#pragma once

#include <memory>

#include "engine/core/component.h"
#include "ui/audio/audio_asset.h"

namespace bonko {}

namespace bonko::HideAndSeek {

/// A coin of the level: it spins while it can be taken, and shakes and shrinks away once taken.
class CoinView : public Component {
public:
    float _shakeScaleDuration = 1;
    float _hideScaleDuration = 0.25f;
    int Value = 1;
    std::shared_ptr<AudioAsset> collectSfx;
    bool shouldPlayCollectSfx = false;

    /// Takes the coin: it is no longer available.
    void Collect();

private:
    void OnUpdate() override;
};

}

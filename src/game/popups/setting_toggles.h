#pragma once

#include <memory>

#include "ui/audio/volume_controls.h"
#include "ui/widgets/toggle_beautiful.h"

namespace bonko::inline Vorlan::inline AudioSystem {
class AudioAsset;
}

// Switches that show a saved setting whenever they are enabled, and write it only when the player flips them.
namespace bonko {

class HapticSettingToggle : public Component {
public:
    Ref<ToggleBeautiful> toggle;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool stopSaveSetting = false;
};

/// Its channels are full or silent.
class VolumeSettingToggle : public VolumeControl {
public:
    Ref<ToggleBeautiful> toggle;
    /// Optional: played once its channels are back on, since the press that did so clicked while they were silent.
    std::shared_ptr<AudioAsset> switchedOnSfx;

private:
    void OnCreate() override;
    void Show(float volume) override;

    bool stopSaveSetting = false;
};

}

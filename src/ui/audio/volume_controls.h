#pragma once

#include <vector>

#include "engine/core/component.h"
#include "ui/audio/volume_type.h"

namespace bonko {
class Button;
class Slider;
class Toggle;
}

namespace bonko::inline Vorlan::inline AudioSystem {

/// Binds a control to volume channels: it shows the first one's level when enabled, and sets and saves them all.
class VolumeControl : public Component {
public:
    std::vector<VolumeType> listVolumeType;

protected:
    void SetVolumes(float volume) const;

private:
    void OnEnable() override;
    virtual void Show(float volume) = 0;
};

/// Any level, from a slider.
class VolumeSlider : public VolumeControl {
public:
    Ref<Slider> slider;

private:
    void OnCreate() override;
    void Show(float volume) override;
};

/// Full or silent, from a toggle.
class VolumeToggle : public VolumeControl {
public:
    Ref<Toggle> toggle;

private:
    void OnCreate() override;
    void Show(float volume) override;
};

/// Full or silent: each of its buttons flips it, and one of two objects shows which it is.
class VolumeChangeUI : public VolumeControl {
public:
    std::vector<Ref<Button>> listButtonChange;
    Ref<Object> offUI;
    Ref<Object> onUI;

private:
    void OnCreate() override;
    void Show(float volume) override;
    void Flip();

    bool isOn = false;
};

}

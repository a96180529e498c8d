#include "game/popups/setting_toggles.h"

#include "data/records/setting_di.h"

namespace bonko {

void HapticSettingToggle::OnCreate()
{
    toggle->OnValueChanged.Add(this, [this](bool isOn) {
        if (!stopSaveSetting)
            SettingDI::SetHaptic(isOn);
    });
}

void HapticSettingToggle::OnEnable()
{
    stopSaveSetting = true;
    toggle->SetStatusImmediate(SettingDI::Haptic());
    stopSaveSetting = false;
}

void VolumeSettingToggle::OnCreate()
{
    toggle->OnValueChanged.Add(this, [this](bool isOn) {
        if (!stopSaveSetting)
            SetVolumes(isOn ? 1 : 0);
    });
}

void VolumeSettingToggle::Show(float volume)
{
    stopSaveSetting = true;
    toggle->SetStatusImmediate(volume > 0);
    stopSaveSetting = false;
}

}

/*
 * Shows saved settings on switches and writes back what the player flips. While a saved value is
 * being shown, `stopSaveSetting` makes the change handlers ignore it.
 */
#include "game/popups/setting_toggles.h"

#include "data/records/setting_di.h"
#include "ui/audio/audio_asset.h"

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
        if (stopSaveSetting)
            return;
        SetVolumes(isOn ? 1 : 0);
        if (isOn)
            PlayIfSet(switchedOnSfx);
    });
}

void VolumeSettingToggle::Show(float volume)
{
    // Without the flag, showing a saved volume of 0.3 could switch the toggle on and save 1 in its
    // place.
    stopSaveSetting = true;
    toggle->SetStatusImmediate(volume > 0);
    stopSaveSetting = false;
}

}

/*
 * Ties sliders, toggles and buttons to volume channels. Enabling a control shows the level of its
 * first listed channel; a change by the player goes through one shared setter, which applies and
 * saves it for the whole list.
 */
#include "ui/audio/volume_controls.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/slider.h"
#include "engine/gui/controls/toggle.h"
#include "ui/audio/audio_manager.h"

namespace bonko::inline Vorlan::inline AudioSystem {

void VolumeControl::SetVolumes(float volume) const
{
    for (const VolumeType type : listVolumeType)
        AudioManager::SetVolumeAndSave(type, volume);
}

void VolumeControl::OnEnable()
{
    if (!listVolumeType.empty())
        Show(AudioManager::GetVolume(listVolumeType.front()));
}

void VolumeSlider::OnCreate()
{
    // The normalized value is read instead of the argument, as levels are 0..1 whatever the
    // slider's own range.
    slider->onValueChanged.Add(this, [this](float) { SetVolumes(slider->normalizedValue()); });
}

void VolumeSlider::Show(float volume)
{
    slider->SetNormalizedValue(volume);
}

void VolumeToggle::OnCreate()
{
    toggle->onValueChanged.Add(this, [this](bool on) { SetVolumes(on ? 1 : 0); });
}

void VolumeToggle::Show(float volume)
{
    toggle->SetOn(volume > 0);
}

void VolumeChangeUI::OnCreate()
{
    for (const Ref<Button>& button : listButtonChange)
        button->onClick.Add(this, &VolumeChangeUI::Flip);
}

void VolumeChangeUI::Show(float volume)
{
    isOn = !Approximately(volume, 0);
    offUI->SetActive(!isOn);
    onUI->SetActive(isOn);
}

void VolumeChangeUI::Flip()
{
    // The old level is not remembered: from 0.3 one press gives 0, and the next gives 1.
    const float volume = isOn ? 0 : 1;
    SetVolumes(volume);
    // This also updates isOn, without which the next press would set the same level again.
    Show(volume);
}

}

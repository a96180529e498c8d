/*
 * Builds the settings popup as three rows with switches above a line for the version. Each row's
 * card carries its own setting component, which is given the row's switch, and the row helper
 * returns that component so that the caller can fill in what differs. The popup's manager gets
 * just the window and the version label.
 */
#include "content/kit/kit.h"
#include "content/popups/home_popups.h"
#include "engine/core/palette.h"
#include "game/popups/popup_setting_manager.h"
#include "game/popups/setting_toggles.h"
#include "ui/audio/audio_asset.h"

namespace bonko {
namespace {

/// A card with an icon, a caption and a switch, on which it puts a `Setting`.
template <class Setting>
Setting& SettingRow(Object& parent, std::string name, std::string_view caption, std::string_view icon)
{
    const auto card = kit::Card(parent, std::move(name)).Size(780, 172);
    kit::Showcase(card, "showcase", icon, 128).At(kit::Left, {24, 0});
    kit::Heading(card, "label", caption, 62).At(kit::Left, {178, 0});

    auto& setting = card.object().Add<Setting>();
    // The only member this helper needs `Setting` to have.
    setting.toggle = kit::Switch(card, "toggle").At(kit::Right, {30, 0});
    return setting;
}

}

void BuildSettingsPopup(Object& root)
{
    const auto popup = kit::Popup(root, "Settings", {.width = 876});
    SettingRow<VolumeSettingToggle>(popup.content, "music", "Music", "music").listVolumeType = {VolumeType::Music};
    auto& effects = SettingRow<VolumeSettingToggle>(popup.content, "effects", "Effects", "sound");
    // One switch governs both types, so effects and interface sounds go on and off together.
    effects.listVolumeType = {VolumeType::SFX, VolumeType::UI};
    effects.switchedOnSfx = LoadSound("sounds/ui/click");
    SettingRow<HapticSettingToggle>(popup.content, "haptics", "Haptics", "haptics");

    const Color quiet = Palette::Get("ink+35");
    const auto version = kit::Row(popup.content, "version", 12);
    kit::Body(version, "label", "Version", 40).Tint(quiet);

    auto& settings = root.Add<PopupSettingManager>();
    settings.window = popup.window;
    // Starts empty, since the text is left to the manager.
    settings.textVersion = kit::Body(version, "textVersion", "", 40).Tint(quiet);
}

}

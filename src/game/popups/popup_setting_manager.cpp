/*
 * Finds the settings window by name, opens it and hands back its manager; the version text is
 * filled in on the first frame.
 */
#include "game/popups/popup_setting_manager.h"

#include "engine/core/object.h"
#include "engine/gui/label.h"
#include "engine/platform/device.h"
#include "ui/window/window_manager.h"

namespace bonko {

Ref<PopupSettingManager> PopupSettingManager::OpenStatic()
{
    const auto settings = WindowManager::GetWindow(kWindowName)->object().Get<PopupSettingManager>();
    settings->Open();
    return settings;
}

void PopupSettingManager::OnFirstFrame()
{
    textVersion->SetText(std::string(Device::version()));
}

}

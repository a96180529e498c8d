/*
 * Holds what the toasts share: presenting a message in its window and making a blank one from a
 * toast's defaults.
 */
#include "ui/window/toasts/toast.h"

#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "ui/persistent_singleton.h"

namespace bonko::inline Vorlan::inline ToastSystem {

void ToastFace::Present(const ToastMessage& message)
{
    // Filled in before the window opens, so that handlers of its open event already find the new
    // text and colours.
    m_textMessage->SetText(message.message);
    m_textMessage->color = message.textColor;
    m_background->color = message.backgroundColor;

    Window& window = object().Require<Window>();
    window.Open();
    window.CloseDelay(message.duration);
}

std::shared_ptr<ToastSetting> ToastSetting::Instance()
{
    return LoadFrameworkSetting<ToastSetting>();
}

ToastMessage Toast::DefaultMessage(Ref<Toast> toast, bool showBG)
{
    if (!toast)
        return {};
    return {"", toast->m_defaultDuration, toast->m_defaultTextColor, showBG ? toast->m_defaultBGColor : kClear};
}

}

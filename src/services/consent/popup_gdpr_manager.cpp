/*
 * Shows the consent window and hands its answer out through one shared token, made when the window
 * opens and finished by the accept button. The other two buttons only open links, so they leave
 * the token waiting.
 */
#include "services/consent/popup_gdpr_manager.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/platform/device.h"
#include "ui/window/window_manager.h"

namespace bonko::inline GdprSystem {

WaitToken<bool> PopupGDPRManager::OpenStatic()
{
    const Ref<Window> window = WindowManager::GetWindow(kWindowName);
    if (const Ref<PopupGDPRManager> popup = window ? window->object().Get<PopupGDPRManager>() : nullptr)
        return popup->Open();
    // Nobody can answer, so nobody has consented; whoever asked can ask again at the next launch.
    Log::Error("There is no consent popup to ask with");
    return WaitToken<bool>::CreateCanceled();
}

WaitToken<bool> PopupGDPRManager::Open()
{
    // The token doubles as the mark that this popup has been asked to open, so the window is not
    // opened twice.
    if (wtWaitAccept) {
        Log::Error("Popup GDPR đang show rồi");
    } else {
        wtWaitAccept = WaitToken<bool>::Create();
        window->Open();
    }
    return wtWaitAccept;
}

void PopupGDPRManager::OnCreate()
{
    buttonTermOfService->onClick.Add(this, [this] { Device::OpenLink(termOfServiceUrl); });
    buttonPrivacyPolicy->onClick.Add(this, [this] { Device::OpenLink(privacyPolicyUrl); });
    buttonAccept->onClick.Add(this, &PopupGDPRManager::Accept);
}

void PopupGDPRManager::Accept()
{
    // Only true is ever set here: there is no button to refuse.
    wtWaitAccept.SetResult(true);
    window->Close();
}

}

#pragma once

#include <string>

#include "reactive/wait_token.h"
#include "ui/window/window.h"

namespace bonko {
class Button;
}

namespace bonko::inline GdprSystem {

/// Asks once for consent to personalised ads. Whoever asked stores the answer.
class PopupGDPRManager : public Component {
public:
    static constexpr const char* kWindowName = "popup gdpr";

    Ref<Window> window;
    Ref<Button> buttonTermOfService;
    Ref<Button> buttonPrivacyPolicy;
    Ref<Button> buttonAccept;
    std::string termOfServiceUrl;
    std::string privacyPolicyUrl;

    /// Canceled at once when the popup cannot be made.
    static WaitToken<bool> OpenStatic();
    /// The token finishes with true when the player accepts. A second call is an error, and gives the same token.
    WaitToken<bool> Open();

private:
    void OnCreate() override;
    void Accept();

    WaitToken<bool> wtWaitAccept;
};

}

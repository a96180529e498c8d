#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "reactive/wait_token.h"

namespace bonko {
class Button;
}

namespace bonko::inline Vorlan::inline RxSystem {

/// For a routine to `co_await`: waits for that many clicks, or until the button is destroyed.
class WaitForButtonClick {
public:
    explicit WaitForButtonClick(Ref<Button> button, int required = 1);

    bool keepWaiting() const { return button && *progress < required; }

private:
    Ref<Button> button;
    int required;
    /// Shared with the button's listener, which may outlive a routine that is stopped.
    std::shared_ptr<int> progress = std::make_shared<int>(0);
};

namespace ButtonExtension {

/// A token that the next click finishes.
WaitToken<> WaitClick(Button& button);

}

}

#pragma once

#include "ui/window/window.h"

namespace bonko::inline RateSystem {

/// A spinner that covers the game while the store prepares its review. A second one destroys itself.
class PopupLoadingRateManager : public Component {
public:
    static constexpr const char* kWindowName = "Popup Loading Rate";

    Ref<Window> window;
    Ref<Object> loadingIcon;
    /// Degrees a second.
    float rotateSpeed = 180;

    /// Built on first use; none when there is no such window.
    static Ref<PopupLoadingRateManager> Instance();

    void Open() { window->Open(); }
    void Close() { window->Close(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}

#pragma once

#include <functional>
#include <string_view>

#include "ui/window/window.h"

namespace bonko {

class Button;

/// Offers another life for an ad. It never closes itself: the caller's actions do that.
class PopupAskReviveManager : public Component {
public:
    static constexpr std::string_view kWindowName = "popup ask revive";

    Ref<bonko::Window> window;
    Ref<Button> buttonRevive, buttonNo;
    /// `revive` runs only after an ad that was watched to its end. Both stay set.
    std::function<void()> revive, noRevive;

    static Ref<PopupAskReviveManager> GetWindow();
    Ref<bonko::Window> Window() const { return window; }

private:
    void OnCreate() override;
    void OfferRevive();
};

}

#pragma once

#include "engine/core/event.h"
#include "ui/window/window.h"

namespace bonko {

class Button;

/// The popup over a dead Bonko. It only reports the wish to revive him: its owner shows the ad and closes it.
class PopupBonkoDieManager : public Component {
public:
    Ref<Window> window;
    Ref<Button> buttonRevive;
    Event<> Revive;

private:
    void OnCreate() override;
};

}

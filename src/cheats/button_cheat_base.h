#pragma once

#include <string>

#include "engine/core/component.h"

namespace bonko {
class Button;
class Label;
}

namespace bonko::inline CheatSystem {

/// A button of the developer menu: one action on each tap.
class ButtonCheatBase : public Component {
public:
    /// Taken from the component's own object when left unset.
    Ref<Button> button;

protected:
    void OnCreate() override;
    virtual void Button_OnClick() = 0;
};

/// A cheat button whose caption shows what it would do; the caption is brought up to date whenever it is enabled.
class ButtonCheatLabeled : public ButtonCheatBase {
public:
    Ref<Label> textButton;

protected:
    void OnEnable() override { RefreshLabel(); }
    void RefreshLabel();
    virtual std::string Caption() const = 0;
};

}

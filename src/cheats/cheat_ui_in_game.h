#pragma once

#include "engine/core/component.h"

namespace bonko {
class Button;
class CanvasGroup;
}

namespace bonko::inline CheatSystem {

/// A small panel over a mode for the developer. Its switches live in `CheatDI`, so they carry over to the next scene.
/// Made transparent it still takes taps, so a tap where its buttons were brings it back.
class CheatUiInGame : public Component {
public:
    Ref<Object> root;
    Ref<Object> cheatContent;
    Ref<Button> buttonOnOff;
    Ref<Button> buttonShowHide;

    void UpdateUI();

private:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateUI(); }
    void ButtonOnOff_OnClick();
    void ButtonShowHide_OnClick();

    Ref<CanvasGroup> rootCanvasGroup;
};

}

#pragma once

#include "engine/gui/controls/control.h"

#include <string>

namespace bonko {

class Label;

/// One line of typed text. A tap gives it the keyboard; Return, Escape or a tap elsewhere takes it away.
class TextField : public Control, public PointerClickHandler {
public:
    /// Shows the text and the caret.
    Ref<Label> label;
    /// Optional; active while the field is empty and has no keyboard.
    Ref<Object> placeholder;
    /// Shows an asterisk for each character.
    bool masked = false;
    /// How many characters may be typed; 0 is no limit.
    int characterLimit = 0;
    /// Raised by every change, from code too.
    Event<const std::string&> onValueChanged;

    const std::string& text() const { return content; }
    void SetText(std::string text);

    bool focused() const { return hasKeyboard; }
    void SetFocused(bool focused);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void ReadKeyboard();
    void Show();

    std::string content;
    bool hasKeyboard = false;
};

}

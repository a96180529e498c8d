/*
 * Keeps a string that typing or code can change, and shows it with a caret while the field has the
 * keyboard. OnUpdate first decides whether focus stays and only then reads keys. Typed text goes
 * through SetText, which ignores equal text, so idle frames neither redraw nor raise the event.
 */
#include "engine/gui/controls/text_field.h"

#include "base/utf8.h"
#include "engine/core/object.h"
#include "engine/gui/label.h"
#include "engine/gui/pointer/raycast.h"
#include "engine/input/input.h"

namespace bonko {

void TextField::SetText(std::string text)
{
    if (text == content)
        return;
    // A copy, so that handlers are given the local string, which stays the same even if one of
    // them sets the text again.
    content = text;
    Show();
    onValueChanged.Invoke(text);
}

void TextField::SetFocused(bool focused)
{
    hasKeyboard = focused;
    Show();
}

void TextField::OnPointerClick(const PointerEvent&)
{
    SetFocused(IsInteractable());
}

void TextField::OnEnable()
{
    Control::OnEnable();
    Show();
}

void TextField::OnDisable()
{
    Control::OnDisable();
    // The label is left as it is; OnEnable redraws it without the caret.
    hasKeyboard = false;
}

void TextField::OnUpdate()
{
    if (!hasKeyboard)
        return;
    const bool tappedElsewhere = Input::pointerDown() && !GuiRaycast::Reaches(Input::pointerPosition(), object());
    if (tappedElsewhere || Input::KeyDown("escape") || !IsInteractable())
        SetFocused(false);
    else
        ReadKeyboard();
}

void TextField::ReadKeyboard()
{
    std::string text = std::string(Input::KeyDown("backspace") ? WithoutLastCodePoint(content) : content);
    text += Input::typedText();
    // Counts code points, not bytes, and also shortens text that code made too long: with a limit
    // of 3, "abcde" becomes "abc" at the next read.
    while (characterLimit > 0 && int(DecodeUtf8(text).size()) > characterLimit)
        text.resize(WithoutLastCodePoint(text).size());
    SetText(text);

    if (Input::KeyDown("return"))
        SetFocused(false);
}

void TextField::Show()
{
    if (label)
        label->SetText((masked ? std::string(DecodeUtf8(content).size(), '*') : content) + (hasKeyboard ? "|" : ""));
    if (placeholder)
        placeholder->SetActive(content.empty() && !hasKeyboard);
}

}

/*
 * Lets code wait for button clicks through listeners that remove themselves once their callback
 * reports that it is done.
 */
#include "reactive/button_waits.h"

#include "engine/gui/controls/button.h"

namespace bonko::inline Vorlan::inline RxSystem {
namespace {

/// Calls back at each click until the callback says that it is done.
void ListenUntil(Button& button, std::function<bool()> onClick)
{
    // Add returns the id only after the callback is built, so both share a slot that is filled
    // afterwards.
    const auto id = std::make_shared<ListenerId>();
    *id = button.onClick.Add(button, [&button, id, onClick = std::move(onClick)] {
        if (onClick())
            button.onClick.Remove(*id);
    });
}

}

WaitForButtonClick::WaitForButtonClick(Ref<Button> button, int required) : button(button), required(required)
{
    // With two required, the first click gives 1 and keeps listening; the second ends it. A null
    // button is logged and does not wait at all.
    if (button)
        ListenUntil(*button, [progress = progress, required] { return ++*progress >= required; });
    else
        Log::Error("Button to wait is null!");
}

WaitToken<> ButtonExtension::WaitClick(Button& button)
{
    const auto token = WaitToken<>::Create();
    ListenUntil(button, [token] {
        token.SetResult();
        return true;
    });
    return token;
}

}

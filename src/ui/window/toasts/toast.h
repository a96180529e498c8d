#pragma once

#include <string>

#include "base/color.h"
#include "engine/core/prefab.h"
#include "ui/window/window.h"

namespace bonko {
class Image;
class Label;
}

namespace bonko::inline Vorlan::inline ToastSystem {

class ToastFlyUp;
class ToastMultiple;
class ToastSingle;

/// One short message.
struct ToastMessage {
    std::string message;
    /// Seconds until it starts to close.
    float duration = 0;
    Color textColor;
    Color backgroundColor;
};

/// Sits beside a message's `Window` and knows the parts that show it.
class ToastFace : public Component {
public:
    Ref<Label> m_textMessage;
    Ref<Image> m_background;

    /// Writes the message in, opens the window and has it close when the time is up.
    void Present(const ToastMessage& message);
};

/// Names the template of each kind of toast. Any may be none.
struct ToastSetting {
    /// Holds "Toast Single", "Toast Multiple" and "Toast FlyUp", for the kinds that the setting leaves out.
    static constexpr std::string_view kDefaultFolder = "Vorlan/Toast Default";

    Prefab<ToastSingle> m_toastSingle;
    Prefab<ToastMultiple> m_toastMultiple;
    Prefab<ToastFlyUp> m_toastFlyUp;

    /// None when there is no such asset.
    static std::shared_ptr<ToastSetting> Instance();
};

/// What the kinds share. Each is built on first use and outlives scene loads; one without a template logs an error
/// and shows nothing.
class Toast : public Component {
public:
    float m_defaultDuration = 2;
    Color m_defaultTextColor;
    Color m_defaultBGColor;

protected:
    /// A message without text in the look of `toast`, which may be none.
    static ToastMessage DefaultMessage(Ref<Toast> toast, bool showBG);
};

}

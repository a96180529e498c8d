#pragma once

#include "ui/window/window.h"

namespace bonko {

class Label;

/// The settings window. It shows the version; its switches look after themselves.
class PopupSettingManager : public Component {
public:
    static constexpr std::string_view kWindowName = "Popup Setting";

    Ref<Window> window;
    Ref<Label> textVersion;

    void Open() { window->Open(); }
    static Ref<PopupSettingManager> OpenStatic();

private:
    void OnFirstFrame() override;
};

}

#pragma once

#include "content/kit/buttons.h"
#include "engine/gui/controls/text_field.h"

namespace bonko::kit {

/// The pieces of an on/off switch, which looks off. Whoever holds its state fades the "on" images in and slides
/// the handle.
struct SwitchParts {
    ButtonView button;
    Ref<Image> imageOffBg, imageOnBg;
    Ref<Image> imageOffHandle, imageOnHandle;
    /// These three are siblings.
    Ref<Object> handle, handleStartPoint, handleEndPoint;
};

SwitchParts Switch(Object& parent, std::string name);

/// One line to type in; `placeholder` shows while it is empty.
View<bonko::TextField> TextField(Object& parent, std::string name, std::string_view placeholder = {});

}

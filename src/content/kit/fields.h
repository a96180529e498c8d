#pragma once

#include "content/kit/buttons.h"
#include "engine/gui/controls/text_field.h"
#include "ui/widgets/toggle_beautiful.h"

namespace bonko::kit {

/// An on/off switch, which starts off.
View<ToggleBeautiful> Switch(Object& parent, std::string name);

/// One line to type in; `placeholder` shows while it is empty.
View<bonko::TextField> TextField(Object& parent, std::string name, std::string_view placeholder = {});

}

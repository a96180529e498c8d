#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace bonko::playtest {

/// Every active object that answers a press, a click or a drag.
std::vector<Ref<Object>> Controls();

/// A line for each visible label and control: its path, its rectangle (left, top, width and height in screen units),
/// its text and whether it is tappable.
std::string ListInterface();

}

#pragma once

#include <functional>

#include "playtest/words.h"

namespace bonko::playtest {

class Driver;

using Command = std::function<void(Driver&)>;

/// Reads a whole line.
Command ParseCommand(Words& words);

}

#pragma once

#include <string>

namespace bonko::LazyJump {

/// How many level files there are, numbered from 1 without a gap.
int LevelFileCount();

/// The file that builds a level's scene. A level that has no file of its own yet borrows one of those that exist,
/// in turn, so that a saved level beyond them still plays.
std::string LevelFilePath(int level);

}

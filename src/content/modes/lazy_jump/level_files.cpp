/*
 * Counts the numbered level files by probing upwards from 1, and maps any later level back onto
 * them.
 */
#include "content/modes/lazy_jump/level_files.h"

#include "engine/core/data_file.h"

namespace bonko::LazyJump {
namespace {

std::string PathOf(int file)
{
    return fmt::format("levels/lazy_jump/{:02}", file);
}

}

int LevelFileCount()
{
    int count = 0;
    while (Resources::Load<DataFile>(PathOf(count + 1)))
        ++count;
    return count;
}

std::string LevelFilePath(int level)
{
    const int count = LevelFileCount();
    // With no files the modulo below would divide by zero.
    if (count == 0 || level <= count)
        return PathOf(level);
    // With 10 files, level 11 gives 10 % 10 + 1 = 1 and level 23 gives 3.
    return PathOf((level - 1) % count + 1);
}

}

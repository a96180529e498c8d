#pragma once

#include "base/file.h"

namespace bonko {

/// Keeps a second copy of the game out of a data folder. The system lets go of it when the process dies.
class DataFolderLock {
public:
    /// Makes the folder. Throws, with one line for the player, when it cannot be written or is in use.
    explicit DataFolderLock(const Path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

}

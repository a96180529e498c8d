/*
 * Holds an exclusive advisory lock on a file named lock inside the folder, through one open
 * descriptor that lives as long as the object.
 */
#include "engine/platform/data_folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace bonko {

DataFolderLock::DataFolderLock(const Path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && ::access(folder.c_str(), W_OK) == 0)
        descriptor = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        const std::error_code cause = error ? error : std::error_code(errno, std::generic_category());
        throw std::system_error(cause, "Cannot write to the data folder " + folder.string());
    }
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. The destructor does not
    // run when the constructor throws, so the descriptor is closed here.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        throw std::runtime_error("Another copy of the game is using the data folder " + folder.string());
    }
}

DataFolderLock::~DataFolderLock()
{
    ::close(descriptor);
}

}

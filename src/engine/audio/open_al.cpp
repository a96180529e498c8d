/*
 * Points standard error at /dev/null during the object's life and then restores the saved
 * descriptor; if none could be saved, nothing is changed.
 */
#include "engine/audio/open_al.h"

#include <fcntl.h>
#include <unistd.h>

namespace bonko {

QuietDrivers::QuietDrivers() : standardError(dup(STDERR_FILENO))
{
    if (const int nowhere = standardError < 0 ? -1 : open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietDrivers::~QuietDrivers()
{
    if (standardError >= 0) {
        dup2(standardError, STDERR_FILENO);
        close(standardError);
    }
}

}

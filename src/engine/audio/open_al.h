#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace bonko {

/// Mutes standard error while it lives. Looking for a device makes the system's sound drivers print pages of
/// complaints on a machine that has none; we say so in one line of our own.
class QuietDrivers {
public:
    QuietDrivers();
    ~QuietDrivers();
    QuietDrivers(const QuietDrivers&) = delete;
    QuietDrivers& operator=(const QuietDrivers&) = delete;

private:
    int standardError;
};

}

#pragma once

#include "base/log.h"

namespace bonko {

/// Gives `received` back, and logs it as an error: the button of a reward that is paid should have been gone.
inline bool ReportIfAlreadyReceived(bool received)
{
    if (received)
        Log::Error("Ủa đã nhận rồi mà!!!");
    return received;
}

}

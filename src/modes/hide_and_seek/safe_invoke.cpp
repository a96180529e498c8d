/*
 * Hands the mode's messages, at info level, and its exceptions to the shared log.
 */
#include "modes/hide_and_seek/safe_invoke.h"

#include "base/log.h"

namespace bonko::HideAndSeek::Utils {

void Log::Info(std::string_view message)
{
    bonko::Log::Write(LogLevel::Info, message);
}

void Log::Exception(const std::exception& exception)
{
    bonko::Log::Exception(exception);
}

}

#pragma once

#include "base/file.h"
#include "base/log.h"

namespace bonko {

/// Writes the log to a size-capped file, and if asked to the terminal, for as long as it lives.
class LogWriter {
public:
    LogWriter(Path file, bool toTerminal);

private:
    LogSink sink;
};

}

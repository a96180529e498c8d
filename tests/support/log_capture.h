#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace bonko {

/// Records the log, and fails the test at its end for every error or exception that nobody expected.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines of any level contain the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    /// How many errors and exceptions so far contain the text; those count as expected and are forgotten.
    int TakeErrors(std::string_view text = "");

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    mutable std::mutex mutex;
    std::vector<Line> lines;
    LogSink sink;
};

}

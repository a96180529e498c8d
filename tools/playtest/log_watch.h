#pragma once

#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/log.h"

namespace bonko::playtest {

/// Remembers what has been logged, and turns errors that nobody allowed into failures.
class LogWatch {
public:
    LogWatch();

    /// Error lines that contain this do not fail the run.
    void Allow(std::string text);
    bool Contains(std::string_view text) const;
    /// Throws a `Failure` for the first error since the last call.
    void ThrowIfErrors();
    /// Forgets the lines, but not what is allowed.
    void Clear();

private:
    mutable std::mutex mutex;
    /// Each distinct line once, so that hours of play stay small.
    std::unordered_set<std::string> lines;
    std::vector<std::string> errors;
    std::vector<std::string> allowed;
    LogSink sink;
};

}

#pragma once

#include <string>
#include <vector>

#include "playtest/commands.h"

namespace bonko::playtest {

/// A playtest script, checked as a whole before any of it runs.
class Script {
public:
    /// Throws a `UsageError` that names the first bad line.
    Script(std::string_view text, const std::string& source);

    /// Throws a `Failure` that names the line and what was found instead.
    void Run(Driver& driver) const;

private:
    struct Line {
        std::string label;
        Command command;
    };

    std::vector<Line> lines;
};

}

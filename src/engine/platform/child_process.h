#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/file.h"

namespace bonko {

/// A program run beside this one, with nothing to read from and its output thrown away. Its exit is collected as
/// soon as it comes, so that it leaves nothing behind in the process table.
class ChildProcess {
public:
    /// Gives none when the program cannot be started.
    static std::optional<ChildProcess> Start(const Path& program, const std::vector<std::string>& arguments);

    ChildProcess(ChildProcess&&) noexcept;
    ChildProcess& operator=(ChildProcess&&) noexcept;
    /// Asks the program to end, if it still runs, and waits until it has.
    ~ChildProcess();

    /// The system's number for it; once it has ended, for somebody else.
    int id() const;
    bool ended() const;

private:
    struct Watch;
    explicit ChildProcess(std::unique_ptr<Watch> watch);

    std::unique_ptr<Watch> watch;
};

}

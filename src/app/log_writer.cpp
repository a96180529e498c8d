#include "app/log_writer.h"

#include <cstdio>
#include <ctime>

#include <fmt/chrono.h>

namespace bonko {
namespace {

constexpr std::uintmax_t kMaxLogBytes = 1 << 20;

void Write(const Path& file, bool toTerminal, LogLevel level, std::string_view text)
{
    const std::string line = fmt::format("{:%F %T} {} {}\n", fmt::localtime(std::time(nullptr)), ToString(level), text);
    if (toTerminal)
        std::fputs(line.c_str(), stderr);
    try {
        AppendToCappedFile(file, line, kMaxLogBytes);
    } catch (const std::system_error&) {
        // A full disk must not stop the game, and there is nowhere left to report it.
    }
}

}

LogWriter::LogWriter(Path file, bool toTerminal) : sink(std::bind_front(Write, std::move(file), toTerminal)) {}

}

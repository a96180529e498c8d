/*
 * Listens to the log from construction on, and holds errors back until ThrowIfErrors is called.
 * One mutex guards the lists, since the sink writes to them too.
 */
#include "playtest/log_watch.h"

#include "playtest/failure.h"

namespace bonko::playtest {
namespace {

/// Coins from a hit carry no `where`, and the analytics manager refuses that event by design.
constexpr const char* kAlwaysAllowed = "Parameter value cannot null: where";

}

LogWatch::LogWatch()
    : allowed{kAlwaysAllowed}, sink([this](LogLevel level, std::string_view text) {
          const std::scoped_lock lock(mutex);
          lines.emplace(text);
          if (level >= LogLevel::Error)
              errors.push_back(fmt::format("{} logged: {}", ToString(level), text));
      })
{}

void LogWatch::Allow(std::string text)
{
    const std::scoped_lock lock(mutex);
    allowed.push_back(std::move(text));
}

bool LogWatch::Contains(std::string_view text) const
{
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void LogWatch::ThrowIfErrors()
{
    const std::scoped_lock lock(mutex);
    // The list is emptied before the check, so errors behind the one thrown are dropped.
    // Allowances are applied here, so one may follow its error.
    for (const std::string& error : std::exchange(errors, {})) {
        if (std::ranges::none_of(allowed, [&](const std::string& text) { return error.find(text) != error.npos; }))
            throw Failure(error);
    }
}

void LogWatch::Clear()
{
    const std::scoped_lock lock(mutex);
    lines.clear();
}

}

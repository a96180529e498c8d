/*
 * Collects log lines through a sink and turns each error left unclaimed at destruction into a test
 * failure. One mutex guards the lines, so messages may come from other threads.
 */
#include "support/log_capture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace bonko {

// The sink is the last member: it is made after the mutex and the lines and goes before them.
LogCapture::LogCapture()
    : sink([this](LogLevel level, std::string_view text) {
          const std::scoped_lock lock(mutex);
          lines.push_back({level, std::string(text)});
      })
{}

LogCapture::~LogCapture()
{
    const std::scoped_lock lock(mutex);
    for (const Line& line : lines) {
        if (line.level >= LogLevel::Error)
            ADD_FAILURE() << "Unexpected " << ToString(line.level) << ": " << line.text;
    }
}

int LogCapture::Count(std::string_view text) const
{
    const std::scoped_lock lock(mutex);
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const Line& line) { return line.text.find(text) != text.npos; }));
}

int LogCapture::TakeErrors(std::string_view text)
{
    const std::scoped_lock lock(mutex);
    // An empty text is found in every line, so the default claims all errors.
    return static_cast<int>(std::erase_if(
        lines, [&](const Line& line) { return line.level >= LogLevel::Error && line.text.find(text) != text.npos; }));
}

}

#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace bonko {

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view ToString(LogLevel level);

/// Receives every log line, from any thread but one at a time, for as long as it lives.
class LogSink {
public:
    using Writer = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Writer writer);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Writer writer;
};

/// The thread-safe log. Texts are `fmt` formats: `Log::Error("No row {}", id)`.
namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception& exception);
void Exception(const std::exception_ptr& exception);

}

/// Runs a callback; an exception that escapes it is logged and goes no further. False if one did.
template <class Callback>
bool Guarded(Callback&& callback)
{
    try {
        callback();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

}

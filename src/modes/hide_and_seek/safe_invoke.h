#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace bonko::HideAndSeek {

namespace Utils::Log {

/// The message as it stands, at info level.
void Info(std::string_view message);
void Exception(const std::exception& exception);

}

namespace ActionExtentions {

/// Where an exception of a callback goes instead of on to the caller.
struct OnException {
    std::function<void(std::exception_ptr)> handle;
};

/// Calls the callback with the arguments when it is set, and does nothing when it is not.
template <class Callback, class... Args>
requires(!(std::is_same_v<std::remove_cvref_t<Args>, OnException> || ...)) void SafeInvoke(const Callback& callback,
                                                                                           Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// As above, and an exception the callback throws goes to `onException` (on to the caller when that is unset).
template <class Callback, class... Args>
void SafeInvoke(const Callback& callback, const OnException& onException, Args&&... args)
{
    try {
        SafeInvoke(callback, std::forward<Args>(args)...);
    } catch (...) {
        if (!onException.handle)
            throw;
        onException.handle(std::current_exception());
    }
}

}

}

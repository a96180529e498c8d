#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <vector>

#include "base/log.h"

namespace bonko::ActionCallbackExtension {

/// Calls each target in order; one that throws is logged as an error and the next is still called.
/// The list is a copy, so a target may change the original.
template <class T>
void TryInvoke(std::vector<std::function<void(T)>> callback, const std::type_identity_t<T>& value)
{
    for (const auto& target : callback) {
        try {
            target(value);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        } catch (...) {
            Log::Error("Unknown exception");
        }
    }
}

}

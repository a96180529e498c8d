#pragma once

#include <atomic>
#include <mutex>

namespace bonko {

namespace detail {
std::recursive_mutex& GlobalsMutex();
void AddGlobalTeardown(void (*teardown)());

template <class T>
inline std::atomic<T*> globalInstance{nullptr};
}

/// The one `T` of this run: made on first use, from any thread, and destroyed by `DestroyGlobals`.
/// Static classes keep all their state in one of these, so that a restart or a test begins afresh.
template <class T>
T& Global()
{
    if (T* existing = detail::globalInstance<T>.load(std::memory_order_acquire))
        return *existing;

    const std::scoped_lock lock(detail::GlobalsMutex());
    if (!detail::globalInstance<T>.load()) {
        detail::globalInstance<T>.store(new T());
        detail::AddGlobalTeardown([] {
            // Still reachable while it dies: its members' destructors may call back into it.
            delete detail::globalInstance<T>.load();
            detail::globalInstance<T>.store(nullptr);
        });
    }
    return *detail::globalInstance<T>.load();
}

/// The global `T` if it has been made. For destructors, which should not bring one back to life.
template <class T>
T* ExistingGlobal()
{
    return detail::globalInstance<T>.load(std::memory_order_acquire);
}

/// Destroys every global, the newest first.
void DestroyGlobals();

}

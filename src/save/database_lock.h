#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace bonko::inline Vorlan::inline SaveGameSystem {

/// The re-entrant lock that a database shares with all its nodes and its storage service.
class DatabaseLock {
public:
    void lock()
    {
        if (!IsHeldByThisThread()) {
            mutex.lock();
            holder.store(std::this_thread::get_id(), std::memory_order_relaxed);
        }
        ++depth;
    }

    void unlock()
    {
        if (--depth > 0)
            return;
        holder.store({}, std::memory_order_relaxed);
        mutex.unlock();
    }

    bool IsHeldByThisThread() const { return holder.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

private:
    std::mutex mutex;
    std::atomic<std::thread::id> holder;
    int depth = 0;
};

}

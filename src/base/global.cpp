#include "base/global.h"

#include <vector>

namespace bonko {
namespace {

using Teardown = void (*)();

std::vector<Teardown>& Teardowns()
{
    static std::vector<Teardown> teardowns;
    return teardowns;
}

Teardown TakeNewestTeardown()
{
    const std::scoped_lock lock(detail::GlobalsMutex());
    if (Teardowns().empty())
        return nullptr;
    const Teardown newest = Teardowns().back();
    Teardowns().pop_back();
    return newest;
}

}

std::recursive_mutex& detail::GlobalsMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

void detail::AddGlobalTeardown(void (*teardown)())
{
    Teardowns().push_back(teardown);
}

void DestroyGlobals()
{
    // Outside the lock: a destructor may join a thread that is asking for another global.
    while (const Teardown teardown = TakeNewestTeardown())
        teardown();
}

}

#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

}

// Kept out of line, or GCC pairs the malloc and the free with new and delete and warns of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

namespace bonko {

AllocationCounter::AllocationCounter(benchmark::State& state) : state(state), atStart(allocations) {}

AllocationCounter::~AllocationCounter()
{
    const auto made = static_cast<double>(allocations - atStart);
    state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

}

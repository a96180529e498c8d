#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace bonko {

/// Reports, as the counter "allocations", how often each iteration allocated on this thread during its life.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& state;
    std::uint64_t atStart;
};

}

#include <gtest/gtest.h>
#include <malloc.h>

#include <barrier>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/platform/memory.h"

namespace bonko {
namespace {

int ArenaCount()
{
    char* report = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&report, &size);
    malloc_info(0, stream);
    std::fclose(stream);
    int count = 0;
    for (const char* at = report; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at)
        ++count;
    std::free(report);
    return count;
}

/// Tasks run on threads of their own that overlap: each allocates while the others still hold what they took, and
/// hands a block to the main thread that outlives it. Threads that ran before the allocator was tuned may have left
/// arenas of their own, so the count is compared with the one before.
TEST(MemoryTest, ThreadsThatOverlapShareOneArena)
{
    TuneAllocator();
    const int before = ArenaCount();
    constexpr int kThreads = 6;
    std::vector<std::unique_ptr<char[]>> handedOver(kThreads);
    for (int round = 0; round < 4; ++round) {
        std::barrier allHolding(kThreads);
        std::vector<std::jthread> threads;
        for (int index = 0; index < kThreads; ++index) {
            threads.emplace_back([&, index] {
                std::vector<std::unique_ptr<char[]>> blocks;
                for (int block = 0; block < 200; ++block)
                    blocks.push_back(std::make_unique<char[]>(1000));
                allHolding.arrive_and_wait();
                handedOver[index] = std::make_unique<char[]>(100);
            });
        }
    }
    EXPECT_EQ(ArenaCount(), before);
}

}
}

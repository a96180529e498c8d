#include <gtest/gtest.h>
#include <malloc.h>

#include <barrier>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/platform/memory.h"

namespace bonko {
namespace {

std::size_t ResidentBytes()
{
    FILE* file = std::fopen("/proc/self/statm", "r");
    unsigned long long total = 0;
    unsigned long long resident = 0;
    EXPECT_EQ(std::fscanf(file, "%llu %llu", &total, &resident), 2);
    std::fclose(file);
    return std::size_t(resident) * std::size_t(sysconf(_SC_PAGESIZE));
}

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

/// What a scene frees between blocks that live on stays resident until handed back: that waits until the process has
/// grown since the last time, so that the handing back costs nothing while memory only comes and goes.
TEST(MemoryTest, HolesInTheHeapGoBackOnceTheProcessHasGrown)
{
    TuneAllocator();
    if (MeasureHeap().held == 0)
        GTEST_SKIP() << "A sanitizer brings an allocator of its own";
    constexpr std::size_t kBlock = 64 << 10;
    constexpr int kBlocks = 512;
    constexpr std::size_t kHoles = kBlock * kBlocks * 7 / 8;
    const auto punchHoles = [](std::vector<std::unique_ptr<char[]>>& blocks) {
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            if (index % 8 != 7)
                blocks[index].reset();
        }
    };
    std::vector<std::unique_ptr<char[]>> kept;
    for (int block = 0; block < kBlocks; ++block)
        kept.push_back(std::make_unique<char[]>(kBlock));
    ReturnFreedMemory();
    punchHoles(kept);
    const std::size_t notGrown = ResidentBytes();
    ReturnFreedMemoryOnceGrown();
    EXPECT_GT(ResidentBytes(), notGrown - kHoles / 4);

    // Too large for the holes, so that the process grows.
    std::vector<std::unique_ptr<char[]>> grown;
    for (int block = 0; block < kBlocks / 8; ++block)
        grown.push_back(std::make_unique<char[]>(kBlock * 8));
    punchHoles(grown);
    const std::size_t before = ResidentBytes();
    ReturnFreedMemoryOnceGrown();
    EXPECT_LT(ResidentBytes(), before - kHoles / 2);
}

}
}

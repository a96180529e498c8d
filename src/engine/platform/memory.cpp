#include "engine/platform/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "base/global.h"

namespace bonko {
namespace {

/// Blocks this large come from the system and go back to it when freed. Left to itself, the allocator raises the
/// limit after each large block that is freed, and the pictures and sounds made while a scene is built then stay
/// resident in its heap long after they have gone.
constexpr int kLeastBlockFromTheSystem = 1 << 20;
/// Free memory at the top of the heap that is kept for reuse. Each frame frees and takes back several megabytes, and
/// handing them to the system and back every time costs the drawing milliseconds.
constexpr int kMostFreeHeapKept = 16 << 20;
/// Every task runs on a thread of its own, and the allocator gives a thread that starts while the others are busy an
/// arena of its own, up to eight for each core. Each arena keeps what its threads freed, pinned by the few blocks that
/// outlive them: over hours of play the count creeps up and the resident memory with it. The game's threads allocate
/// little and seldom, so they share the one heap.
constexpr int kArenas = 1;
/// Growth of the resident memory since it was last handed back that is worth a look at what the allocator holds.
constexpr std::size_t kGrowthWorthReturning = 8 << 20;

/// The resident memory just after the freed memory was last handed back, or the least seen since.
struct ReturnedMark {
    std::size_t resident = 0;
};

}

void TuneAllocator()
{
    mallopt(M_MMAP_THRESHOLD, kLeastBlockFromTheSystem);
    mallopt(M_TRIM_THRESHOLD, kMostFreeHeapKept);
    mallopt(M_ARENA_MAX, kArenas);
}

void ReturnFreedMemory()
{
    malloc_trim(0);
    Global<ReturnedMark>().resident = ResidentBytes();
}

void ReturnFreedMemoryOnceGrown()
{
    const std::size_t resident = ResidentBytes();
    std::size_t& mark = Global<ReturnedMark>().resident;
    if (mark == 0 || resident < mark)
        mark = resident;
    if (resident >= mark + kGrowthWorthReturning)
        ReturnFreedMemory();
}

HeapFigures MeasureHeap()
{
    const struct mallinfo2 info = mallinfo2();
    return {.live = info.uordblks + info.hblkhd, .held = info.arena + info.hblkhd};
}

std::size_t ResidentBytes()
{
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return 0;
    unsigned long long total = 0;
    unsigned long long resident = 0;
    const int read = std::fscanf(file, "%llu %llu", &total, &resident);
    std::fclose(file);
    return read == 2 ? std::size_t(resident) * std::size_t(sysconf(_SC_PAGESIZE)) : 0;
}

}

#include "engine/platform/memory.h"

#include <malloc.h>

namespace bonko {

void ReturnFreedMemory()
{
    malloc_trim(0);
}

HeapFigures MeasureHeap()
{
    const struct mallinfo2 info = mallinfo2();
    return {.live = info.uordblks + info.hblkhd, .held = info.arena + info.hblkhd};
}

}

#include "engine/platform/memory.h"

#include <malloc.h>

namespace bonko {

void ReturnFreedMemory()
{
    malloc_trim(0);
}

}

/*
 * Steps on from the last pick by a random amount, wrapping at the count.
 */
#include "content/modes/common/scenery_picker.h"

namespace bonko {

size_t SceneryPicker::Next(size_t count)
{
    if (count < 2)
        return 0;
    // With a count of 3 and `last` at 2, a step of 1 gives 0.
    last = (last + static_cast<size_t>(random.Range(1, static_cast<int>(count)))) % count;
    return last;
}

}

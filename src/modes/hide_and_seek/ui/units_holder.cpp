/*
 * Stores the row's state; SwitchToMode also zeroes the count, so SetCount has to follow it.
 */
#include "modes/hide_and_seek/ui/units_holder.h"

namespace bonko::HideAndSeek::UI {

void UnitsHolder::SwitchToMode(bool isGreen, int maxCount)
{
    _count = 0;
    _isGreen = isGreen;
    _maxCount = maxCount;
}

void UnitsHolder::SetCount(int count)
{
    _count = count;
}

}

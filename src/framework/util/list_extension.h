#pragma once

#include <algorithm>
#include <iterator>

#include "base/random.h"

namespace bonko::ListExtension {

/// Shuffles in place by swapping each element with any other, so not every order is equally likely.
template <class List>
void RandomIndex(List& list)
{
    const int count = static_cast<int>(std::size(list));
    for (int index = 0; index < count; ++index)
        std::iter_swap(std::begin(list) + index, std::begin(list) + Random().Range(0, count));
}

/// Calls `action(index, element)` for each element in order.
template <class List, class Action>
void Foreach(List&& list, Action&& action)
{
    for (int index = 0; index < static_cast<int>(std::size(list)); ++index)
        action(index, list[index]);
}

}

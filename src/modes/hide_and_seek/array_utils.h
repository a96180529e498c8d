#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace bonko::HideAndSeek::Utils::ArrayUtils {

template <class T>
void Add(std::vector<T>& array, T value)
{
    array.push_back(std::move(value));
}

/// Grows the array by `count` places and writes the values there; places beyond the values are left default.
template <class T>
void AddRange(std::vector<T>& array, size_t count, std::span<const T> values)
{
    const size_t end = array.size();
    array.resize(end + count);
    std::copy_n(values.begin(), std::min(count, values.size()), array.begin() + static_cast<std::ptrdiff_t>(end));
}

/// Removes the first element equal to the value; false when there is none.
template <class T>
bool Remove(std::vector<T>& array, const T& value)
{
    const auto found = std::find(array.begin(), array.end(), value);
    if (found == array.end())
        return false;
    array.erase(found);
    return true;
}

/// Removes the element at the index, the rest moving up; false, and nothing changed, for an index outside.
template <class T>
bool RemoveAt(std::vector<T>& array, size_t index)
{
    if (index >= array.size())
        return false;
    array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

}

#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"

namespace bonko::RandomExtension {

/// Keys with their chances in percent. Chances that add up to less than 100 leave room for no choice at all.
template <class Key, class Rate = float>
using RateTable = std::vector<std::pair<Key, Rate>>;

/// One draw, and the first entry whose running total is above it; null when there is none.
template <class Key, class Rate, class WeightOf>
const Key* DrawKey(const RateTable<Key, Rate>& table, WeightOf weightOf)
{
    const float draw = Random().Range(0.0f, 100.0f);
    float total = 0;
    for (const auto& [key, rate] : table) {
        total += weightOf(rate);
        if (draw < total)
            return &key;
    }
    return nullptr;
}

/// A weighted choice, or `fallback` when nothing is chosen.
template <class Key>
Key RandomFromBangTiLe(const RateTable<Key>& table, Key fallback)
{
    const Key* chosen = DrawKey(table, [](float weight) { return weight; });
    return chosen ? *chosen : fallback;
}

/// -1 when nothing is chosen.
int RandomFromBangTiLe(const RateTable<int>& table);
std::optional<std::string> RandomFromBangTiLe(const RateTable<std::string>& table);
/// Each weight is the entry's "ti_le"; reaching one that has none throws.
std::optional<std::string> RandomFromBangTiLe(const RateTable<std::string, std::map<std::string, float>>& table);

}

#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace bonko::inline Vorlan::inline DataTableSystem::inline SoTableSystem {

/// How an id is passed: a text as a view, so that looking it up allocates nothing.
template <class TId>
using IdView = std::conditional_t<std::is_same_v<TId, std::string>, std::string_view, TId>;

/// A hash map that is walked in the order of insertion and whose values never move.
template <class TId, class TValue>
class IdMap {
public:
    using Id = TId;
    using Value = TValue;

    /// Null on a miss.
    const TValue* Find(IdView<TId> id) const
    {
        const auto found = indices.find(id);
        return found == indices.end() ? nullptr : &entries[found->second].second;
    }
    TValue* Find(IdView<TId> id) { return const_cast<TValue*>(std::as_const(*this).Find(id)); }

    /// The value of that id, added empty when there is none.
    TValue& operator[](const TId& id)
    {
        const auto [position, added] = indices.try_emplace(id, entries.size());
        if (added)
            entries.emplace_back(id, TValue());
        return entries[position->second].second;
    }

    int size() const { return static_cast<int>(entries.size()); }
    /// Pairs of id and value.
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    struct Hash : std::hash<IdView<TId>> {
        using is_transparent = void;
    };

    std::deque<std::pair<TId, TValue>> entries;
    std::unordered_map<TId, size_t, Hash, std::equal_to<>> indices;
};

}

#pragma once

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "framework/tables/id_map.h"
#include "framework/tables/so_table.h"

namespace bonko::inline Vorlan::inline DataTableSystem::inline SoTableSystem {

/// One `IdMap` inside another for each of `TIds`, with `TLeaf` at the bottom.
template <class TLeaf, class... TIds>
struct NestedIdMap {
    using Type = TLeaf;
};
template <class TLeaf, class TId, class... TRest>
struct NestedIdMap<TLeaf, TId, TRest...> {
    using Type = IdMap<TId, typename NestedIdMap<TLeaf, TRest...>::Type>;
};

/// What the tables with one to four ids share. `TTable` also has `static ... GetRowId(const TRow&)`, which gives
/// a row's id, or a tuple of its ids.
template <class TTable, class TRow, class... TIds>
class SoKeyedTable : public SoTable<TTable, TRow> {
    using Base = SoTable<TTable, TRow>;

public:
    using typename Base::RowList;
    using typename Base::RowPtr;
    using Dict = typename NestedIdMap<RowPtr, TIds...>::Type;

    /// The live map, built at its first use; null while the asset cannot be loaded. Throws for a repeated id.
    static const Dict* DictRow() { return MutableDict(); }

    static void SetListRow(RowList rows)
    {
        if constexpr (kBuildsInPlace) {
            Base::SetListRow(rows);
            BuildDict(rows);
        } else {
            BuildDict(rows);
            Base::SetListRow(std::move(rows));
        }
    }

protected:
    static Dict* MutableDict()
    {
        std::optional<Dict>& dictRow = Global<Index>().m_dictRow;
        if (dictRow)
            return &*dictRow;
        if (const RowList* rows = Base::Instance()) {
            // The list stays as it is: the first look-up may come from a loop over it.
            BuildDict(*rows);
            return &*dictRow;
        }
        Base::LogNotInited();
        return nullptr;
    }

    /// The inner map or the row at the end of the ids; null on a miss, which is logged if asked.
    template <int Level = 1, class Node, class Id, class... Rest>
    static auto* Descend(bool withLog, Node* node, const Id& id, const Rest&... rest)
    {
        auto* inner = node ? node->Find(id) : nullptr;
        if (node && !inner && withLog)
            Log::Error("Id{} not exist: {}", Level, Printable(id));
        if constexpr (sizeof...(Rest) == 0)
            return inner;
        else
            return Descend<Level + 1>(withLog, inner, rest...);
    }

    /// Appends the row and enters it under its ids. False when they are taken.
    static bool TryAddRow(Dict& dict, TRow row)
    {
        RowPtr& slot = SlotOf(dict, row);
        if (slot)
            return false;
        slot = std::make_shared<TRow>(std::move(row));
        Base::Instance()->push_back(slot);
        return true;
    }

    /// Puts the row in place of the one in `slot`, in the list too.
    static bool ReplaceRow(RowPtr* slot, TRow row)
    {
        if (!slot)
            return false;
        RowList& rows = *Base::Instance();
        const auto listed = std::ranges::find(rows, *slot);
        if (listed == rows.end()) {
            Log::Error("WTF, trong dict có mà trong list không có!");
            return false;
        }
        *slot = *listed = std::make_shared<TRow>(std::move(row));
        return true;
    }

    static const TRow* RowIn(const RowPtr* slot) { return slot ? slot->get() : nullptr; }

    template <class Id>
    static decltype(auto) Printable(const Id& id)
    {
        if constexpr (std::is_enum_v<Id>)
            return static_cast<std::underlying_type_t<Id>>(id);
        else
            return id;
    }

private:
    struct Index {
        std::optional<Dict> m_dictRow;
    };

    /// After a repeated id, the rows before it can then still be found.
    static constexpr bool kBuildsInPlace = sizeof...(TIds) == 1;

    static void BuildDict(const RowList& rows)
    {
        std::optional<Dict>& dictRow = Global<Index>().m_dictRow;
        if constexpr (kBuildsInPlace) {
            Fill(dictRow.emplace(), rows);
        } else {
            Dict built;
            Fill(built, rows);
            dictRow = std::move(built);
        }
    }

    static void Fill(Dict& dict, const RowList& rows)
    {
        for (size_t index = 0; index < rows.size(); ++index) {
            RowPtr& slot = SlotOf(dict, *rows[index]);
            if (slot)
                throw std::invalid_argument(fmt::format("{}: row {} repeats an id", TTable::InstancePath, index));
            slot = rows[index];
        }
    }

    static RowPtr& SlotOf(Dict& dict, const TRow& row)
    {
        const std::tuple<TIds...> ids(TTable::GetRowId(row));
        return std::apply([&](const auto&... id) -> RowPtr& { return MakePath(dict, id...); }, ids);
    }

    static RowPtr& MakePath(RowPtr& slot) { return slot; }
    template <class Node, class Id, class... Rest>
    static RowPtr& MakePath(Node& node, const Id& id, const Rest&... rest)
    {
        return MakePath(node[id], rest...);
    }
};

}

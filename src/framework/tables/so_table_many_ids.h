#pragma once

#include "framework/tables/so_keyed_table.h"

namespace bonko::inline Vorlan::inline DataTableSystem::inline SoTableSystem {

/// A table whose rows are grouped by several ids. Each look-up has a twin that logs the first id that is missing.
template <class TTable, class TRow, class... TIds>
class SoNestedTable : public SoKeyedTable<TTable, TRow, TIds...> {
    using Base = SoKeyedTable<TTable, TRow, TIds...>;

public:
    using typename Base::RowList;
    using typename Base::RowPtr;

    /// Null on a miss.
    static const TRow* GetRowById(IdView<TIds>... ids) { return Base::RowIn(Find(false, ids...)); }
    static const TRow* GetRowByIdWithLog(IdView<TIds>... ids) { return Base::RowIn(Find(true, ids...)); }

    /// The live map below the leading ids; null on a miss.
    static const auto* GetDictRowById(const auto&... leadingIds) { return Find(false, leadingIds...); }
    static const auto* GetDictRowByIdWithLog(const auto&... leadingIds) { return Find(true, leadingIds...); }

    /// Every row below the leading ids, group by group.
    static RowList GetListRowById(const auto&... leadingIds) { return RowsBelow(Find(false, leadingIds...)); }
    static RowList GetListRowByIdWithLog(const auto&... leadingIds) { return RowsBelow(Find(true, leadingIds...)); }

protected:
    static auto* Find(bool withLog, const auto&... ids) { return Base::Descend(withLog, Base::MutableDict(), ids...); }

    static RowList RowsBelow(const auto* group)
    {
        RowList rows;
        if (group)
            Collect(*group, rows);
        return rows;
    }

private:
    template <class Node>
    static void Collect(const Node& node, RowList& rows)
    {
        if constexpr (std::is_same_v<Node, RowPtr>) {
            rows.push_back(node);
        } else {
            for (const auto& entry : node)
                Collect(entry.second, rows);
        }
    }
};

/// A table with two ids, which can also be patched. Patches live in memory only.
template <class TTable, class TRow, class TId1, class TId2>
class SoTableTwoId : public SoNestedTable<TTable, TRow, TId1, TId2> {
    using Base = SoNestedTable<TTable, TRow, TId1, TId2>;

public:
    using typename Base::RowPtr;
    using Group = IdMap<TId2, RowPtr>;

    /// False when there is no such row; a missing `id1` is also an error.
    static bool PatchTable_ReplaceRow(IdView<TId1> id1, IdView<TId2> id2, TRow newRow)
    {
        return Base::ReplaceRow(Base::Descend(false, Base::Find(true, id1), id2), std::move(newRow));
    }

    /// False, with an error, when its ids are taken.
    static bool PatchTable_AddRow(TRow newRow)
    {
        auto* dict = Base::MutableDict();
        if (!dict)
            return false;
        const auto [id1, id2] = std::tuple<TId1, TId2>(TTable::GetRowId(newRow));
        if (Base::TryAddRow(*dict, std::move(newRow)))
            return true;
        Log::Error("Đã tồn tại row này trong table: {} - {}", Base::Printable(id1), Base::Printable(id2));
        return false;
    }

    /// Replaces a whole group: its old rows leave `Rows` and the new ones are appended.
    static bool PathTable_ReplaceDictRowById1(IdView<TId1> id1, Group dict)
    {
        Group* group = Base::Find(true, id1);
        if (!group)
            return false;
        auto& rows = *Base::Instance();
        for (const auto& old : *group) {
            if (std::erase(rows, old.second) == 0)
                Log::Error("Wtf, trong list không có row có trong dict");
        }
        for (const auto& added : dict)
            rows.push_back(added.second);
        *group = std::move(dict);
        return true;
    }
};

template <class TTable, class TRow, class TId1, class TId2, class TId3>
using SoTableThreeId = SoNestedTable<TTable, TRow, TId1, TId2, TId3>;

template <class TTable, class TRow, class TId1, class TId2, class TId3, class TId4>
using SoTableFourId = SoNestedTable<TTable, TRow, TId1, TId2, TId3, TId4>;

}

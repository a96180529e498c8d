#pragma once

#include "framework/tables/so_keyed_table.h"

namespace bonko::inline Vorlan::inline DataTableSystem::inline SoTableSystem {

/// A table whose rows are found by one id. See `SoTable` and `SoKeyedTable` for what `TTable` provides.
template <class TTable, class TRow, class TId>
class SoTableOneId : public SoKeyedTable<TTable, TRow, TId> {
    using Base = SoKeyedTable<TTable, TRow, TId>;

public:
    /// Null on a miss. A row stays where it is until it is replaced.
    static const TRow* GetRowById(IdView<TId> id) { return Base::RowIn(Base::Descend(false, Base::DictRow(), id)); }

    /// The same, and a miss is an error.
    static const TRow* GetRowByIdWithLog(IdView<TId> id)
    {
        const auto* dict = Base::DictRow();
        const TRow* row = Base::RowIn(Base::Descend(false, dict, id));
        if (dict && !row)
            Log::Error("Cannot find row with id: {}", Base::Printable(id));
        return row;
    }

    /// False when there is no row of that id. The new row's own id is not looked at.
    static bool PatchTable_ReplaceRow(IdView<TId> id, TRow newRow)
    {
        return Base::ReplaceRow(Base::Descend(false, Base::MutableDict(), id), std::move(newRow));
    }

    /// False when the id is taken.
    static bool PatchTable_AddRow(TRow newRow)
    {
        auto* dict = Base::MutableDict();
        if (!dict)
            return false;
        const TId id(TTable::GetRowId(newRow));
        if (Base::TryAddRow(*dict, std::move(newRow)))
            return true;
        Log::Info("Đã tồn tại row với id này trong table: {}", Base::Printable(id));
        return false;
    }
};

}

#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/global.h"
#include "base/log.h"
#include "framework/tables/table_file.h"

namespace bonko::inline Vorlan::inline DataTableSystem::inline SoTableSystem {

/// A read-mostly list of rows that is loaded from `<InstancePath>.table.json` at its first use.
/// `TTable` derives from it and has:
///
///     static constexpr std::string_view InstancePath = "Database/Weapon";
///     static WeaponRow ReadRow(const Json& json);
template <class TTable, class TRow>
class SoTable {
public:
    using RowPtr = std::shared_ptr<const TRow>;
    using RowList = std::vector<RowPtr>;

    /// In authored order. Empty, with errors in the log, while the asset cannot be loaded.
    static const RowList& Rows()
    {
        if (const RowList* rows = Instance())
            return *rows;
        LogNotInited();
        static const RowList none;
        return none;
    }

    /// Replaces the rows, in memory only.
    static void InitTable(RowList rows)
    {
        if (Instance())
            TTable::SetListRow(std::move(rows));
    }

    /// Loads the table ahead of its first use.
    static void CacheTable() { Rows(); }

    /// Reads the asset. A table whose rows come from elsewhere hides this with its own.
    static std::optional<RowList> LoadInstance()
    {
        const auto file = Resources::Load<TableFile>(TTable::InstancePath);
        RowList rows;
        const auto readRows = [&] {
            for (const Json& json : file->rows)
                rows.push_back(std::make_shared<TRow>(TTable::ReadRow(json)));
        };
        return file && Guarded(readRows) ? std::optional(std::move(rows)) : std::nullopt;
    }

    /// What `InitTable` does to a loaded table. Keyed tables hide this with one that also builds their map.
    static void SetListRow(RowList rows) { Global<Storage>().m_listRow = std::move(rows); }

protected:
    /// The loaded rows. A failed load is tried again at every use.
    static RowList* Instance()
    {
        std::optional<RowList>& rows = Global<Storage>().m_listRow;
        if (!rows)
            rows = TTable::LoadInstance();
        if (!rows)
            Log::Error("Get Instance failed!");
        return rows ? &*rows : nullptr;
    }

    static void LogNotInited() { Log::Error("InitTable failed, table not inited!"); }

private:
    struct Storage {
        std::optional<RowList> m_listRow;
    };
};

}

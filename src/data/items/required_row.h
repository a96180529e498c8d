#pragma once

#include <stdexcept>
#include <string>

namespace bonko::inline GameDataTable {

/// The row of that id. A missing one is logged by the table and then throws.
template <class Table>
const auto& RequiredRow(std::string_view id)
{
    const auto* row = Table::GetRowByIdWithLog(id);
    if (!row)
        throw std::out_of_range(std::string(Table::InstancePath) + " has no row " + std::string(id));
    return *row;
}

}

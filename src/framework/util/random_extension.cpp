/*
 * Draws a key from a table of rates and returns it by value, whether a row holds a plain rate or
 * named columns.
 */
#include "framework/util/random_extension.h"

namespace bonko::RandomExtension {
namespace {

std::optional<std::string> CopyOf(const std::string* key)
{
    // A null pointer becomes an empty result; otherwise the copy no longer depends on the table's
    // lifetime.
    return key ? std::optional(*key) : std::nullopt;
}

}

int RandomFromBangTiLe(const RateTable<int>& table)
{
    return RandomFromBangTiLe(table, -1);
}

std::optional<std::string> RandomFromBangTiLe(const RateTable<std::string>& table)
{
    return CopyOf(DrawKey(table, std::identity()));
}

std::optional<std::string> RandomFromBangTiLe(const RateTable<std::string, std::map<std::string, float>>& table)
{
    // `at` throws for a row that lacks this column.
    return CopyOf(DrawKey(table, [](const auto& columns) { return columns.at("ti_le"); }));
}

}

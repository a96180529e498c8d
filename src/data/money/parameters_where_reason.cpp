/*
 * Builds a map from two strings and leaves out an empty one, so a key that is present has a value.
 */
#include "data/money/parameters_where_reason.h"

namespace bonko::ParametersWhereReason {

std::map<std::string, std::string> Create(std::string_view where, std::string_view reason)
{
    std::map<std::string, std::string> parameters;
    if (!where.empty())
        parameters["where"] = where;
    if (!reason.empty())
        parameters["reason"] = reason;
    return parameters;
}

}

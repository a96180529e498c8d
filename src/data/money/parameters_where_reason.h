#pragma once

#include <map>
#include <string>
#include <string_view>

/// Says where and why something happened, for wallet changes and ad shows alike.
namespace bonko::ParametersWhereReason {

/// Holds "where" and "reason", each only when it is not empty.
std::map<std::string, std::string> Create(std::string_view where, std::string_view reason);

}

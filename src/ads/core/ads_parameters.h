#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bonko::inline Vorlan::inline AdsSystem {

/// What the caller says about one request, shared with every event that follows from it. May be none.
using AdsParameters = std::shared_ptr<std::map<std::string, std::string>>;

/// None when both are empty.
AdsParameters AdsWhereReason(std::string_view where, std::string_view reason);

}

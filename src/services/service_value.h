#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace bonko::inline Vorlan {

/// An event's parameter or a configuration value. The default is null.
using ServiceValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
/// In the order of the variant's alternatives.
enum class ServiceValueType { Null, Bool, Int, Long, Float, Double, String };

/// Values by name, in the order given.
using ServiceValueDictionary = std::vector<std::pair<std::string, ServiceValue>>;

inline ServiceValueType TypeOf(const ServiceValue& value)
{
    return static_cast<ServiceValueType>(value.index());
}

inline std::string_view ToString(ServiceValueType type)
{
    constexpr std::string_view kNames[]{"null", "bool", "int", "long", "float", "double", "string"};
    return kNames[static_cast<int>(type)];
}

}

/*
 * Turns a dictionary of parameters into a list and accepts or refuses it as a whole. Each entry
 * has its name tested first and its value second, and one unfit entry rejects the lot.
 */
#include "services/analytics/analytics_utility.h"

#include "base/log.h"

namespace bonko::inline Vorlan::inline AnalyticsSystem::AnalyticsUtility {

bool IsValidParameterName(std::string_view name)
{
    if (name.empty())
        Log::Error("AnalyticsManager - Parameter name cannot empty");
    return !name.empty();
}

bool IsValidParameter(const ParameterObject& parameter)
{
    if (!IsValidParameterName(parameter.name))
        return false;
    if (TypeOf(parameter.value) == ServiceValueType::Null) {
        Log::Error("AnalyticsManager - Parameter value cannot null: {}", parameter.name);
        return false;
    }
    // Only text can be refused for being empty; a 0 or a false passes.
    if (const auto* text = std::get_if<std::string>(&parameter.value); text && text->empty()) {
        Log::Error("AnalyticsManager - Parameter string value cannot empty: {}", parameter.name);
        return false;
    }
    return true;
}

bool IsValidListParameter(const std::vector<ParameterObject>& listParameter)
{
    return std::ranges::all_of(listParameter, IsValidParameter);
}

std::optional<std::vector<ParameterObject>>
CheckValidAndConvertDictParameterToListParameter(const ServiceValueDictionary& dictParameter)
{
    std::vector<ParameterObject> list;
    list.reserve(dictParameter.size());
    for (const auto& [name, value] : dictParameter)
        list.push_back({name, value});
    // `all_of` is true for an empty list, so emptiness needs its own test; without it an empty
    // dictionary would count as a valid list.
    if (list.empty() || !IsValidListParameter(list))
        return std::nullopt;
    return list;
}

}

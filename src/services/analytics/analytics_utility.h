#pragma once

#include <optional>

#include "services/analytics/analytics_service.h"

/// What makes a parameter fit to be sent. Each test logs an error for the first fault that it finds.
namespace bonko::inline Vorlan::inline AnalyticsSystem::AnalyticsUtility {

bool IsValidParameterName(std::string_view name);
/// It has a name, and a value that is neither null nor an empty text.
bool IsValidParameter(const ParameterObject& parameter);
bool IsValidListParameter(const std::vector<ParameterObject>& listParameter);
/// None when an entry is unfit and also, silently, when there is no entry.
std::optional<std::vector<ParameterObject>>
CheckValidAndConvertDictParameterToListParameter(const ServiceValueDictionary& dictParameter);

}

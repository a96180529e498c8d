#pragma once

#include "engine/core/component.h"
#include "reactive/wait_token.h"
#include "services/service_value.h"

namespace bonko::inline Vorlan::inline AnalyticsSystem {

/// One parameter of an event.
struct ParameterObject {
    std::string name;
    ServiceValue value;
};

/// One analytics back end. It sees only what the `AnalyticsManager` has checked.
class AnalyticsService : public Component {
public:
    /// The token finishes when the back end is ready.
    virtual WaitToken<> Initialize() = 0;
    virtual void LogEvent(std::string_view eventName) = 0;
    virtual void LogEvent(std::string_view eventName, const ParameterObject& parameter) = 0;
    virtual void LogEvent(std::string_view eventName, const std::vector<ParameterObject>& listParameter) = 0;
    virtual void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) = 0;
};

}

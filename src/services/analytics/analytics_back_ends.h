#pragma once

#include "services/analytics/analytics_service.h"

// Both send whole numbers, fractions and texts, and drop an event that has a value of any other type.
namespace bonko::inline Vorlan::inline AnalyticsSystem {

/// The cloud's analytics. It is ready once the bootstrap has ended, however that went.
class FirebaseAnalyticsService : public AnalyticsService {
public:
    WaitToken<> Initialize() override;
    void LogEvent(std::string_view eventName) override;
    void LogEvent(std::string_view eventName, const ParameterObject& parameter) override;
    void LogEvent(std::string_view eventName, const std::vector<ParameterObject>& listParameter) override;
    void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) override;
};

/// The engine's own analytics. It has no user properties, and throws for two parameters of one name.
class EngineAnalyticsService : public AnalyticsService {
public:
    WaitToken<> Initialize() override;
    void LogEvent(std::string_view eventName) override;
    void LogEvent(std::string_view eventName, const ParameterObject& parameter) override;
    void LogEvent(std::string_view eventName, const std::vector<ParameterObject>& listParameter) override;
    void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) override;
};

}

#pragma once

#include "services/analytics/analytics_service.h"
#include "services/one_time_init.h"

namespace bonko::inline Vorlan::inline AnalyticsSystem {

/// Checks each event and user property and hands it to every back end in turn; one that throws does not stop the rest.
/// Until it has started, calls are dropped with an error, not queued. The first one outlives scene loads.
class AnalyticsManager : public Component {
    OneTimeInit init{"AnalyticsManager"};

public:
    std::vector<Ref<AnalyticsService>> listAnalyticsService;
    const WaitToken<Vorlan::InitStatus> wtInit = init.token();

    static Ref<AnalyticsManager> Instance();

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, const ParameterObject& parameter);
    static void LogEvent(std::string_view eventName, const std::vector<ParameterObject>& listParameter);
    static void LogEvent(std::string_view eventName, const ServiceValueDictionary& dictParameter);
    static void LogEvent(std::string_view eventName, std::string parameterName, ServiceValue value);
    static void SetUserProperty(std::string_view propertyName, std::string_view propertyValue);

    Vorlan::InitStatus InitStatus() const { return init.status(); }
    WaitToken<Vorlan::InitStatus> GetWaitTokenInit() const { return wtInit; }
    /// Finishes with the status reached by then.
    WaitToken<Vorlan::InitStatus> GetWaitTokenInit(float secondsTimeout) const;
    /// Its first frame calls this.
    void Init();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine InitServices();
};

}

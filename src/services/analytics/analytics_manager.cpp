/*
 * Checks events and user properties, then calls each back end in its list. The static calls find
 * the manager through the singleton, and each passes the readiness check before its own arguments
 * are looked at. Readiness comes from the first frame, which starts `InitServices`; that starts
 * the back ends, waits for them and records the outcome.
 */
#include "services/analytics/analytics_manager.h"

#include "services/analytics/analytics_utility.h"
#include "ui/persistent_singleton.h"

namespace bonko::inline Vorlan::inline AnalyticsSystem {
namespace {

using Singleton = PersistentSingleton<AnalyticsManager>;

// Returns the condition itself, so that checks chain with `&&` and only the first one that fails
// is logged.
bool Require(bool condition, std::string_view error)
{
    if (!condition)
        Log::Write(LogLevel::Error, error);
    return condition;
}

bool IsReady()
{
    const Ref<AnalyticsManager> manager = Singleton::instance();
    // The null check must stay first, as the second check reads through the pointer.
    return Require(manager != nullptr, "AnalyticsManager Instance not exist") &&
           Require(manager->InitStatus() == InitStatus::InitSuccess, "AnalyticsManager not init success");
}

bool CanLog(std::string_view eventName)
{
    return IsReady() && Require(!eventName.empty(), "AnalyticsManager - Event name cannot empty");
}

template <class Call>
void ForEachService(Call call)
{
    // Works on a copy of the list, so a back end that changes the list during its call does not
    // disturb the loop. The guard is inside the loop, so each back end fails alone.
    for (const Ref<AnalyticsService>& service : std::vector(Singleton::instance()->listAnalyticsService))
        Guarded([&] { call(*service); });
}

template <class... Parameters>
void Send(std::string_view eventName, const Parameters&... parameters)
{
    ForEachService([&](AnalyticsService& service) { service.LogEvent(eventName, parameters...); });
}

}

Ref<AnalyticsManager> AnalyticsManager::Instance()
{
    return Singleton::instance();
}

void AnalyticsManager::LogEvent(std::string_view eventName)
{
    if (CanLog(eventName))
        Send(eventName);
}

void AnalyticsManager::LogEvent(std::string_view eventName, const ParameterObject& parameter)
{
    if (CanLog(eventName) && AnalyticsUtility::IsValidParameter(parameter))
        Send(eventName, parameter);
}

void AnalyticsManager::LogEvent(std::string_view eventName, const std::vector<ParameterObject>& listParameter)
{
    if (CanLog(eventName) && AnalyticsUtility::IsValidListParameter(listParameter))
        Send(eventName, listParameter);
}

void AnalyticsManager::LogEvent(std::string_view eventName, const ServiceValueDictionary& dictParameter)
{
    if (!CanLog(eventName))
        return;
    if (const auto list = AnalyticsUtility::CheckValidAndConvertDictParameterToListParameter(dictParameter))
        Send(eventName, *list);
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string parameterName, ServiceValue value)
{
    LogEvent(eventName, ParameterObject{std::move(parameterName), std::move(value)});
}

void AnalyticsManager::SetUserProperty(std::string_view propertyName, std::string_view propertyValue)
{
    if (!IsReady() || !Require(!propertyName.empty(), "AnalyticsManager - UserProperty name cannot empty"))
        return;
    if (propertyValue.empty())
        Log::Error("AnalyticsManager - UserProperty value cannot empty: {}", propertyName);
    else
        ForEachService([&](AnalyticsService& service) { service.SetUserProperty(propertyName, propertyValue); });
}

WaitToken<InitStatus> AnalyticsManager::GetWaitTokenInit(float secondsTimeout) const
{
    // Should the manager be gone when the time runs out, the waiter gets `NotInit`.
    return StatusWithin(wtInit, secondsTimeout, [self = Ref<const AnalyticsManager>(this)] {
        return self ? self->InitStatus() : InitStatus::NotInit;
    });
}

void AnalyticsManager::OnCreate()
{
    Singleton::Claim(*this);
}

void AnalyticsManager::OnFirstFrame()
{
    // Of two managers, only the one that holds the singleton starts its back ends.
    if (Instance().get() == this)
        Init();
}

void AnalyticsManager::Init()
{
    if (init.Begin())
        StartRoutine(InitServices());
}

Routine AnalyticsManager::InitServices()
{
    std::vector<WaitToken<>> starting;
    for (const Ref<AnalyticsService>& service : listAnalyticsService) {
        // A null entry fails the whole start, but those before it have already been started: with
        // A, null, B, only A was.
        if (!service) {
            Log::Error("AnalyticsManager init failed: list service contains null service");
            init.Finish(InitStatus::InitFailed);
            co_return;
        }
        // The boot waits for this routine without a time-out, so a back end that throws must not end it.
        Guarded([&] { starting.push_back(service->Initialize()); });
    }
    // The back ends were all started above before the first wait, so the waits overlap: 2 and 3
    // seconds take about 3, not 5. One that threw has no token here; the start still counts as a
    // success, and that back end still gets events.
    for (const WaitToken<>& token : starting)
        co_await token;
    init.Finish(InitStatus::InitSuccess);
    Log::Info("AnalyticsManager init success");
}

}

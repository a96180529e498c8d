/*
 * Translates event parameters into the SDK's own types and passes the events on to two analytics
 * SDKs. Both services share the `ToSdk` pair: the first converts one parameter, the second a whole
 * list, and a single value that cannot be sent drops the whole event with a log line. The services
 * differ in start-up and in how they treat a repeated name.
 */
#include "services/analytics/analytics_back_ends.h"

#include "sdk/analytics_sdk.h"
#include "sdk/sdk.h"
#include "services/app/firebase_manager.h"

namespace bonko::inline Vorlan::inline AnalyticsSystem {
namespace {

constexpr std::string_view kCloudName = "FirebaseAnalyticsServices";

// Widens int to 64 bits and float to double, so that fewer types reach the SDK; 0.1f thus arrives
// as about 0.10000000149. A value of any other type gives none.
std::optional<SdkParameter> ToSdk(const ParameterObject& parameter)
{
    const auto& [name, value] = parameter;
    switch (TypeOf(value)) {
    case ServiceValueType::Int: return SdkParameter{name, std::int64_t{std::get<int>(value)}};
    case ServiceValueType::Long: return SdkParameter{name, std::get<std::int64_t>(value)};
    case ServiceValueType::Float: return SdkParameter{name, double{std::get<float>(value)}};
    case ServiceValueType::Double: return SdkParameter{name, std::get<double>(value)};
    case ServiceValueType::String: return SdkParameter{name, std::get<std::string>(value)};
    default: return std::nullopt;
    }
}

/// None, with a line at that level, when a value is of a type that cannot be sent.
std::optional<SdkParameters> ToSdk(std::span<const ParameterObject> list, std::string_view service, LogLevel level)
{
    SdkParameters converted;
    converted.reserve(list.size());
    for (const ParameterObject& parameter : list) {
        std::optional<SdkParameter> one = ToSdk(parameter);
        if (!one) {
            Log::Write(level,
                       fmt::format("{} do not support valueType: {}", service, ToString(TypeOf(parameter.value))));
            return std::nullopt;
        }
        converted.push_back(std::move(*one));
    }
    return converted;
}

}

WaitToken<> FirebaseAnalyticsService::Initialize()
{
    const auto ready = WaitToken<>::Create();
    // The bootstrap's status is ignored, so a failed one finishes this token and enables
    // collection too. Otherwise the manager, which awaits the token, would never finish its own
    // start.
    FirebaseManager::Instance().wtInit.OnFinish([ready](const WaitToken<InitStatus>&) {
        ready.SetResult();
        Sdk<AnalyticsSdk>().EnableCollection();
        Log::Info("Enable FirebaseAnalytics");
    });
    return ready;
}

void FirebaseAnalyticsService::LogEvent(std::string_view eventName)
{
    Sdk<AnalyticsSdk>().LogEvent(eventName, {});
}

void FirebaseAnalyticsService::LogEvent(std::string_view eventName, const ParameterObject& parameter)
{
    if (const auto converted = ToSdk({&parameter, 1}, kCloudName, LogLevel::Error))
        Sdk<AnalyticsSdk>().LogEvent(eventName, *converted);
}

void FirebaseAnalyticsService::LogEvent(std::string_view eventName, const std::vector<ParameterObject>& listParameter)
{
    // A list of one takes the single form, so an unsupported value there is logged as an error,
    // but as information in a longer list. An empty list converts to no parameters and is still
    // sent.
    if (listParameter.size() == 1)
        LogEvent(eventName, listParameter.front());
    else if (const auto converted = ToSdk(listParameter, kCloudName, LogLevel::Info))
        Sdk<AnalyticsSdk>().LogEvent(eventName, *converted);
}

void FirebaseAnalyticsService::SetUserProperty(std::string_view propertyName, std::string_view propertyValue)
{
    Sdk<AnalyticsSdk>().SetUserProperty(propertyName, propertyValue);
}

WaitToken<> EngineAnalyticsService::Initialize()
{
    return WaitToken<>::CreateHasResulted();
}

void EngineAnalyticsService::LogEvent(std::string_view eventName)
{
    Sdk<EngineAnalyticsSdk>().CustomEvent(eventName, {});
}

void EngineAnalyticsService::LogEvent(std::string_view eventName, const ParameterObject& parameter)
{
    LogEvent(eventName, std::vector{parameter});
}

void EngineAnalyticsService::LogEvent(std::string_view eventName, const std::vector<ParameterObject>& listParameter)
{
    // One by one in order, so that whichever fault comes first is the one reported.
    SdkParameters converted;
    std::set<std::string_view> names;
    for (const ParameterObject& parameter : listParameter) {
        // The type is checked before the name: a second `a` of an unsupported type drops the event
        // with a log line, while a second `a` of type int throws.
        std::optional<SdkParameters> one = ToSdk({&parameter, 1}, "EngineAnalyticsService", LogLevel::Info);
        if (!one)
            return;
        // Nothing has been sent yet at this point. `AnalyticsManager` runs each service in its own
        // guard, so the throw costs only this service the event.
        if (!names.insert(parameter.name).second)
            throw std::invalid_argument(fmt::format("Event {} has two parameters named {}", eventName, parameter.name));
        converted.push_back(std::move(one->front()));
    }
    Sdk<EngineAnalyticsSdk>().CustomEvent(eventName, converted);
}

void EngineAnalyticsService::SetUserProperty(std::string_view, std::string_view)
{
    Log::Error("EngineAnalyticsService do not support SetUserProperty");
}

}

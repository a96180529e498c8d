#pragma once

#include <string_view>

#include "reactive/vorlan_rx.h"
#include "reactive/wait_token.h"

namespace bonko::inline Vorlan {

enum class InitStatus { NotInit, Initing, InitSuccess, InitFailed };

/// The start of a service, which happens once in a run and can be waited for.
class OneTimeInit {
public:
    /// The name is for the log, and must outlive this.
    explicit OneTimeInit(std::string_view serviceName) : serviceName(serviceName) {}

    InitStatus status() const { return progress; }
    /// Finishes once, with `InitSuccess` or `InitFailed`.
    const WaitToken<InitStatus>& token() const { return outcome; }

    /// True the first time. Later it only logs how far the first start has got.
    bool Begin();
    void Finish(InitStatus result);

private:
    std::string_view serviceName;
    InitStatus progress = InitStatus::NotInit;
    WaitToken<InitStatus> outcome = WaitToken<InitStatus>::Create();
};

/// Waits until the token finishes or that much unscaled time has passed, counted after the first few frames.
Routine WaitForServiceAtMost(WaitTokenBase token, float secondsTimeout);

namespace service_detail {
template <class Status>
Routine ReportStatusWithin(WaitToken<Status> awaited, float seconds, std::function<Status()> status,
                           WaitToken<Status> report)
{
    co_await WaitForServiceAtMost(awaited, seconds);
    report.SetResult(status());
}
}

/// A token for the status at the end of `WaitForServiceAtMost`; finished already if the awaited one is.
template <class Status>
WaitToken<Status> StatusWithin(const WaitToken<Status>& awaited, float secondsTimeout,
                               std::type_identity_t<std::function<Status()>> status)
{
    if (awaited.IsFinished())
        return WaitToken<Status>::CreateHasResulted(status());
    const auto report = WaitToken<Status>::Create();
    VorlanRx::RunRoutine(service_detail::ReportStatusWithin(awaited, secondsTimeout, std::move(status), report));
    return report;
}

}

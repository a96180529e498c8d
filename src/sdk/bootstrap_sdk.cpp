/*
 * Answers whether the cloud services can be used, and hands every caller the same `CloudApp`,
 * named after the product. It reports only Available or UnavailableDisabled.
 */
#include "sdk/bootstrap_sdk.h"

#include "engine/platform/device.h"
#include "sdk/stand_in.h"

namespace bonko {
namespace {

class BootstrapStandIn final : public BootstrapSdk {
    Task<DependencyStatus> CheckAndFixDependenciesAsync() override
    {
        // Availability is read at the time of the call, not when the task ends.
        return StandIn::AnswerWith(StandIn::available() ? DependencyStatus::Available
                                                        : DependencyStatus::UnavailableDisabled);
    }

    std::shared_ptr<CloudApp> DefaultApp() override { return app; }

    std::shared_ptr<CloudApp> app = std::make_shared<CloudApp>(CloudApp{std::string(Device::productName())});
};

}

std::string_view ToString(DependencyStatus status)
{
    constexpr std::array kNames{"Available", "UnavailableDisabled", "UnavailableOther"};
    return kNames.at(static_cast<size_t>(status));
}

std::unique_ptr<BootstrapSdk> BootstrapSdk::MakeDefault()
{
    return std::make_unique<BootstrapStandIn>();
}

}

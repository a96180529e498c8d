#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/task.h"

namespace bonko {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

std::string_view ToString(DependencyStatus status);

/// What the cloud services of one product share.
struct CloudApp {
    std::string name;
};

/// A failure that the cloud services themselves report.
class CloudError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Several failures at once, which may be aggregates in turn.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> inner)
        : std::runtime_error("One or more errors occurred"), inner(std::move(inner))
    {}

    std::vector<std::exception_ptr> inner;
};

/// Makes the device ready for the cloud services: analytics, remote configuration and messaging.
class BootstrapSdk {
public:
    static std::unique_ptr<BootstrapSdk> MakeDefault();
    virtual ~BootstrapSdk() = default;

    /// The task may end on any thread.
    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual std::shared_ptr<CloudApp> DefaultApp() = 0;
};

}

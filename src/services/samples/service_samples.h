#pragma once

#include "engine/core/component.h"

// Small demonstrations of the services, to drop on an object in any scene.
namespace bonko {

/// Logs an event for each press of the left or the right mouse button.
class TestAnalyticsSystem : public Component {
    void OnUpdate() override;
};

/// Declares three keys, and logs one of them before and after the fetch.
class TestRemoteConfigSystem : public Component {
    void OnCreate() override;
    void OnFirstFrame() override;
    static Routine ReadAfterFetch();
};

/// The key 1 starts the store's review, and its outcome is logged.
class TestRateSystem : public Component {
    void OnUpdate() override;
};

}

#pragma once

#include <string>

#include "engine/core/component.h"
#include "reactive/wait_token.h"

namespace bonko {

/// Registers the game for push messages and logs what arrives. The first one outlives scene loads.
class CloudMessagingManager : public Component {
public:
    static Ref<CloudMessagingManager> Instance();
    /// The device's push token, once it has registered. Whoever holds it can message the device: keep it out of logs.
    static WaitToken<std::string> GetTokenAsync();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}

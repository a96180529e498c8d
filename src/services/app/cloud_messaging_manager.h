#pragma once

#include "engine/core/component.h"

namespace bonko {

/// Registers the game for push messages and logs what arrives. The first one outlives scene loads.
class CloudMessagingManager : public Component {
public:
    static Ref<CloudMessagingManager> Instance();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}

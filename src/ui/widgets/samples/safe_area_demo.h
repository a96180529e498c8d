#pragma once

#include <string>

#include "engine/core/component.h"

namespace bonko::inline Vorlan::inline UI::inline SafeAreaSystem {

/// Steps through the simulated devices at each press of a key. A developer's aid: no scene of the game has one.
class SafeAreaDemo : public Component {
public:
    std::string key = "a";

private:
    void OnUpdate() override;
};

}

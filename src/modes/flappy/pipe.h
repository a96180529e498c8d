#pragma once

#include "engine/core/component.h"

namespace bonko::inline GameModeSystem::inline FlappyBirdSystem {

/// A pair of pipes with the gap between them, which scores once each time it is laid.
class Pipe : public Component {
public:
    bool IsUsed() const { return isUsed; }
    void SetIsUsed(bool used) { isUsed = used; }

private:
    bool isUsed = false;
};

/// The tag of the trigger in a pipe's gap.
inline constexpr std::string_view kPipeLifeAreaTag = "Pipe Life Area";

}

#pragma once

#include "engine/core/component.h"

namespace bonko::inline Vorlan::inline WindowSystem {

/// Logs in which frames its first hooks run, and opens the window "Hello" when the key 1 is pressed.
class WindowDemo : public Component {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
};

}

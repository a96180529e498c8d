#pragma once

#include "engine/core/component.h"

namespace bonko {
class TextField;
}

namespace bonko::TubeRace {

/// A panel for jumping to a typed level, for those allowed to.
class LevelDebugControl : public Component {
public:
    bool permitDebugging = false;
    Ref<TextField> levelInput;
    /// The panel's lower part, which the panel button shows and hides.
    Ref<Object> bottomPanel;

    void OnPanelActivateButtonPressed();
    /// Stores the typed level and loads it, unless debugging is not permitted or it is no level.
    void OnLevelLoadButtonPressed();
};

}

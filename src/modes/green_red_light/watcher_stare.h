#pragma once

#include "engine/core/component.h"

namespace bonko {
class Animator;
}

namespace bonko::SquidGame {

class enemCtr;

/// Lights the watcher's eyes and stops its key for as long as it watches.
class WatcherStare : public Component {
public:
    Ref<enemCtr> watcher;
    Ref<Object> glare;
    Ref<Animator> animator;

private:
    void OnLateUpdate() override;
};

}

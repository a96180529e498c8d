#pragma once

#include <memory>

#include "engine/core/component.h"

namespace bonko::HideAndSeek {

class GameManager;
namespace Core {
class Timer;
}
namespace Injection {
class Context;
class Injector;
}
namespace States {
class GameState;
}

/// The mode scene's composition root: it makes the mode's framework, starts its states and drives its ticks.
class GameStartBehaviour : public Component {
public:
    GameStartBehaviour();
    ~GameStartBehaviour() override;

    /// The root context, once the mode has started.
    Injection::Context* Context() const { return _started ? _context.get() : nullptr; }

private:
    struct Parts;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    std::unique_ptr<Core::Timer> _timer;
    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Parts> parts;
    bool _started = false;
};

}

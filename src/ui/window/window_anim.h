#pragma once

#include <functional>

#include "engine/core/component.h"
#include "ui/window/window_events.h"

namespace bonko::inline Vorlan::inline WindowSystem {

/// Moves a window between its closed and its open look.
/// Every operation abandons the move that is running, whose `onFinished` is then never called.
class WindowAnim : public Component {
public:
    using Finished = std::function<void()>;

    virtual void Open(Window& window, float duration, bool ignoreTimeScale, const WindowParameters& parameters,
                      Finished onFinished) = 0;
    virtual void OpenImmediate(Window& window, const WindowParameters& parameters) = 0;
    virtual void Close(Window& window, float duration, bool ignoreTimeScale, const WindowParameters& parameters,
                       Finished onFinished) = 0;
    virtual void CloseImmediate(Window& window, const WindowParameters& parameters) = 0;
};

}

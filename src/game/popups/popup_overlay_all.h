#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace bonko {

/// An unseen window that swallows every tap while anyone asks for it. It survives scene loads, and so do the requests:
/// hold an `InputBlock` rather than pairing `Show` and `Hide` by hand.
class PopupOverlayAll : public Component {
public:
    static constexpr std::string_view kWindowName = "Popup Overlay All";

    /// Adds a request.
    static void Show();
    /// Returns one; the last one hides it.
    static void Hide();
    /// Returns one after that much real time.
    static void HideDelay(float delay);
    /// Drops every request.
    static void HideForce();
    /// The requests that are pending.
    static int showQueueCount();

private:
    void OnCreate() override;
    void OnDisable() override;
};

/// Blocks input until it is released or destroyed, so also when the routine or component that holds it is cut short.
class [[nodiscard]] InputBlock {
public:
    InputBlock();
    ~InputBlock() { Release(); }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

    /// Returns its request early. Again, or after `HideForce`, it does nothing.
    void Release();

private:
    /// How often the count had been emptied when it made its request; none once that is returned.
    std::optional<int> round;
};

/// Blocks input for that many seconds of real time, as an ending plays out before its screen.
Routine HoldInputFor(float seconds);

}

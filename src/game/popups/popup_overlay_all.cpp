/*
 * Counts the requests to block taps and opens or closes one window to match. The count lives in a
 * global rather than in the component, and `InputBlock` remembers the round in which it asked, to
 * tell whether its request still counts.
 */
#include "game/popups/popup_overlay_all.h"

#include "base/global.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "reactive/vorlan_rx.h"
#include "ui/window/window_manager.h"

namespace bonko {
namespace {

struct Overlay {
    Ref<PopupOverlayAll> instance;
    int showQueueCount = 0;
    int round = 0;
};

}

void PopupOverlayAll::Show()
{
    ++Global<Overlay>().showQueueCount;
    WindowManager::OpenWindow(kWindowName);
}

void PopupOverlayAll::Hide()
{
    // One `Hide` too many brings the count to -1, and `HideForce` sets it back to 0, so the next
    // `Show` counts as 1.
    if (--Global<Overlay>().showQueueCount <= 0)
        HideForce();
}

void PopupOverlayAll::HideDelay(float delay)
{
    VorlanRx::RunActionDelayUnscaledTime(Hide, delay);
}

void PopupOverlayAll::HideForce()
{
    Global<Overlay>().showQueueCount = 0;
    // A block made in round 3 finds 4 after this, and so does not give back a request that
    // somebody else has made since.
    ++Global<Overlay>().round;
    WindowManager::CloseWindow(kWindowName);
}

int PopupOverlayAll::showQueueCount()
{
    return Global<Overlay>().showQueueCount;
}

void PopupOverlayAll::OnCreate()
{
    Ref<PopupOverlayAll>& instance = Global<Overlay>().instance;
    if (instance)
        return Destroy(object());
    instance = this;
    Scenes::KeepAcrossLoads(object());
}

void PopupOverlayAll::OnDisable()
{
    // A duplicate destroyed in `OnCreate` must not clear the reference to the first overlay.
    if (Global<Overlay>().instance.get() == this)
        Global<Overlay>().instance = nullptr;
}

InputBlock::InputBlock() : round(Global<Overlay>().round)
{
    PopupOverlayAll::Show();
}

void InputBlock::Release()
{
    const Overlay* overlay = ExistingGlobal<Overlay>();
    // The exchange empties `round`, which then equals no number, so a second release does nothing.
    if (overlay && std::exchange(round, std::nullopt) == overlay->round)
        PopupOverlayAll::Hide();
}

Routine HoldInputFor(float seconds)
{
    // Held in the routine, so that a scene left halfway through still gives the taps back.
    const InputBlock block;
    co_await WaitRealSeconds{seconds};
}

}

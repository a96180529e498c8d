#pragma once

#include "engine/core/component.h"
#include "ui/window/window_anim.h"
#include "ui/window/window_options.h"

namespace bonko {
class Canvas;
enum class RenderMode;
}

namespace bonko::inline Vorlan::inline WindowSystem {

/// `Null` is a window that has never been opened or closed.
enum class WindowState { Null = -1, Opening, Opened, Closing, Closed };

/// A popup, panel or screen that opens and closes on request and knows nothing of what it shows.
/// A request that does not fit its state is ignored; one in the other direction abandons the running move.
class Window : public Component {
public:
    float openDuration = kDefaultWindowSeconds;
    float closeDuration = kDefaultWindowSeconds;
    /// Whether delays and animations count unscaled time.
    bool ignoreTimeScale = true;
    bool disableWhenClosed = true;
    /// With none, every move finishes inside its request.
    Ref<WindowAnim> windowAnim;
    WindowSortingConfig sortingConfig;
    FirstAction firstAction;
    WindowEvents windowEvents;
    WindowEventsOnce windowEventsOnce;

    WindowState windowState() const { return state; }
    /// The state before the last change.
    WindowState preWindowState() const { return previousState; }
    bool IsOpening() const { return state == WindowState::Opening; }
    bool IsOpened() const { return state == WindowState::Opened; }
    bool IsClosing() const { return state == WindowState::Closing; }
    bool IsClosed() const { return state == WindowState::Closed; }

    /// The object that is switched on and off.
    virtual Object& GetWindowObject() { return object(); }
    /// Every request below ends up in one of these two.
    virtual void OpenWithOption(const OpenOption& option);
    virtual void CloseWithOption(const CloseOption& option);

    OpenOption CreateDefaultOpenOption() const { return {openDuration}; }
    CloseOption CreateDefaultCloseOption() const { return {closeDuration}; }

    // "Immediate" skips the animation and "Silent" the events. Times are in seconds.
    void Open() { OpenWithOption(CreateDefaultOpenOption()); }
    void Open(float duration, float delay, bool fireEvent) { OpenWithOption({duration, delay, fireEvent}); }
    void OpenWithParameter(std::string key, std::any value);
    void OpenWithParameters(WindowParameters parameters) { OpenWithOption({openDuration, 0, true, parameters}); }
    void OpenSilent() { Open(openDuration, 0, false); }
    void OpenImmediate() { Open(0, 0, true); }
    void OpenImmediateSilent() { Open(0, 0, false); }
    void OpenDelay(float delay) { Open(openDuration, delay, true); }
    void OpenDelaySilent(float delay) { Open(openDuration, delay, false); }
    void OpenImmediateDelay(float delay) { Open(0, delay, true); }
    void OpenImmediateDelaySilent(float delay) { Open(0, delay, false); }
    void OpenInDuration(float duration) { Open(duration, 0, true); }
    void OpenInDurationSilent(float duration) { Open(duration, 0, false); }

    void Close() { CloseWithOption(CreateDefaultCloseOption()); }
    void Close(float duration, float delay, bool fireEvent) { CloseWithOption({duration, delay, fireEvent}); }
    void CloseWithParameter(std::string key, std::any value);
    void CloseWithParameters(WindowParameters parameters) { CloseWithOption({closeDuration, 0, true, parameters}); }
    void CloseSilent() { Close(closeDuration, 0, false); }
    void CloseImmediate() { Close(0, 0, true); }
    void CloseImmediateSilent() { Close(0, 0, false); }
    void CloseDelay(float delay) { Close(closeDuration, delay, true); }
    void CloseDelaySilent(float delay) { Close(closeDuration, delay, false); }
    void CloseImmediateDelay(float delay) { Close(0, delay, true); }
    void CloseImmediateDelaySilent(float delay) { Close(0, delay, false); }
    void CloseInDuration(float duration) { Close(duration, 0, true); }
    void CloseInDurationSilent(float duration) { Close(duration, 0, false); }

    /// Closes it if it is opening or open, and otherwise opens it.
    void Reverse();
    /// Makes the request that `firstAction` describes.
    void ExecuteFirstAction();

    /// Brings its canvas to the top of its band, if `sortingConfig` asks for that.
    void ApplyWindowSortingBeforeOpen();
    /// The mode among whose canvases this one is ordered: a camera canvas without a camera counts as an overlay.
    static RenderMode GetCanvasRenderMode(const Canvas& canvas);

protected:
    void OnCreate() override;
    void OnEnable() override;

    void SetWindowState(WindowState preWindowState, WindowState windowState);

    void FireEvent_OnOpen(const WindowEventData& data);
    void FireEvent_OnOpened(const WindowEventData& data);
    void FireEvent_OnClose(const WindowEventData& data);
    void FireEvent_OnClosed(const WindowEventData& data);

    void RunWindowAnim_Open(float duration, bool ignoreTimeScale, const WindowParameters& parameters,
                            WindowAnim::Finished onFinished);
    void RunWindowAnim_OpenImmediate(const WindowParameters& parameters);
    void RunWindowAnim_Close(float duration, bool ignoreTimeScale, const WindowParameters& parameters,
                             WindowAnim::Finished onFinished);
    void RunWindowAnim_CloseImmediate(const WindowParameters& parameters);

private:
    /// Gives a ticket with which a move can tell, after calling out, whether it has been overtaken.
    int Enter(WindowState next);
    bool Overtaken(int ticket) const { return !alive() || ticket != stateChanges; }
    void FinishOpening(const OpenOption& option);
    void FinishClosing(const CloseOption& option);
    void ExecuteFirstActionIfDue(FirstAction::WhenType now);
    Routine AwaitFirstFrame();

    WindowState state = WindowState::Null;
    WindowState previousState = WindowState::Null;
    int stateChanges = 0;
    bool isTryGetCanvas = false;
    Ref<Canvas> canvasOfThis;
};

}

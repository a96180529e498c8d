/*
 * Runs a window through its states from one open and one close request, which mirror each other. A
 * request first waits out its delay, then checks the state, enters the moving state, raises its
 * event and starts the animation or jumps to the end. Finishing enters the resting state and
 * raises the second event. Since events and hooks can make new requests in the middle of this,
 * each move holds a ticket and stops when the state has changed since.
 */
#include "ui/window/window.h"

#include "engine/core/object.h"
#include "reactive/vorlan_rx.h"

namespace bonko::inline Vorlan::inline WindowSystem {

namespace {

WindowParameters OneParameter(std::string key, std::any value)
{
    auto parameters = std::make_shared<WindowParameters::element_type>();
    parameters->emplace(std::move(key), std::move(value));
    return parameters;
}

template <class Option>
void RequestLater(Window& window, void (Window::*request)(const Option&), Option option)
{
    // The delay is taken out of the copy that is sent later. If it stayed in, the request would
    // put itself off again each time it came due.
    const float delay = std::exchange(option.delay, 0.0f);
    VorlanRx::RunActionDelay([&window, request, option] { (window.*request)(option); }, delay, window.ignoreTimeScale,
                             window);
}

void Raise(const WindowEditorEvent& always, WindowEditorEvent& once, const WindowEventData& data)
{
    // The lasting handlers go first, so a one-time handler that one of them adds still runs for
    // this same event.
    always.Invoke(data);
    once.Invoke(data);
    once.Clear();
}

}

void Window::OpenWithOption(const OpenOption& option)
{
    // All that follows waits for the delay too, so whether the request fits is judged by the state
    // when it is due.
    if (option.delay > 0)
        return RequestLater(*this, &Window::OpenWithOption, option);

    // Comes before the state check, so asking an open window to open still sorts it.
    ApplyWindowSortingBeforeOpen();
    // A window in its first move has no known look yet. It is put into the closed look, without
    // events, for the opening to start from.
    if (state == WindowState::Null)
        RunWindowAnim_CloseImmediate(option.parameters);
    if (IsOpening() || IsOpened())
        return;

    // Entered before the object is switched on, because that can run the created and enabled
    // hooks, and these make the first action only while the state is `Null`.
    const int ticket = Enter(WindowState::Opening);
    GetWindowObject().SetActive(true);
    if (option.fireEvent && !Overtaken(ticket))
        FireEvent_OnOpen({this, option.parameters});
    // A handler that closed the window has raised the count, say from 1 to 2, and its request now
    // rules. Comparing states instead would miss one that closed and opened it again.
    if (Overtaken(ticket))
        return;

    // Below an inactive parent the window skips the animation and finishes at once.
    if (option.duration > 0 && GetWindowObject().activeInHierarchy()) {
        RunWindowAnim_Open(option.duration, ignoreTimeScale, option.parameters,
                           Owned(this, [this, option] { FinishOpening(option); }));
    } else {
        RunWindowAnim_OpenImmediate(option.parameters);
        FinishOpening(option);
    }
}

// Checks no ticket, so it must be called only while this opening is still the current move.
void Window::FinishOpening(const OpenOption& option)
{
    Enter(WindowState::Opened);
    if (option.fireEvent)
        FireEvent_OnOpened({this, option.parameters});
}

void Window::CloseWithOption(const CloseOption& option)
{
    if (option.delay > 0)
        return RequestLater(*this, &Window::CloseWithOption, option);

    // The mirror of opening: a first close starts from the open look.
    if (state == WindowState::Null)
        RunWindowAnim_OpenImmediate(option.parameters);
    if (IsClosing() || IsClosed())
        return;

    const int ticket = Enter(WindowState::Closing);
    if (option.fireEvent)
        FireEvent_OnClose({this, option.parameters});
    if (Overtaken(ticket))
        return;

    if (option.duration > 0 && GetWindowObject().activeInHierarchy()) {
        RunWindowAnim_Close(option.duration, ignoreTimeScale, option.parameters,
                            Owned(this, [this, option] { FinishClosing(option); }));
    } else {
        RunWindowAnim_CloseImmediate(option.parameters);
        FinishClosing(option);
    }
}

void Window::FinishClosing(const CloseOption& option)
{
    // The state and the object are settled before the event goes out, so a handler can open the
    // window again at once, as `ToastSingle` does for its next message.
    Enter(WindowState::Closed);
    if (disableWhenClosed)
        GetWindowObject().SetActive(false);
    if (option.fireEvent)
        FireEvent_OnClosed({this, option.parameters});
}

void Window::OpenWithParameter(std::string key, std::any value)
{
    OpenWithParameters(OneParameter(std::move(key), std::move(value)));
}

void Window::CloseWithParameter(std::string key, std::any value)
{
    CloseWithParameters(OneParameter(std::move(key), std::move(value)));
}

void Window::Reverse()
{
    switch (state) {
    case WindowState::Null:
    case WindowState::Closing:
    case WindowState::Closed: return Open();
    case WindowState::Opening:
    case WindowState::Opened: return Close();
    }
    // Reached only by a value outside the enum, as each named state returns above.
    Log::Error("Not code for windowState: {}", static_cast<int>(state));
}

int Window::Enter(WindowState next)
{
    SetWindowState(state, next);
    return stateChanges;
}

void Window::SetWindowState(WindowState preWindowState, WindowState windowState)
{
    previousState = preWindowState;
    state = windowState;
    // Counted here and not in `Enter`, so that a change made directly by a derived class also
    // outdates the tickets of running moves.
    ++stateChanges;
}

void Window::OnCreate()
{
    ExecuteFirstActionIfDue(FirstAction::WhenType::Created);
}

void Window::OnEnable()
{
    ExecuteFirstActionIfDue(FirstAction::WhenType::FirstEnable);
    // A window that has already begun to move needs no first action, so the wait is skipped.
    if (state == WindowState::Null)
        StartRoutine(AwaitFirstFrame());
}

Routine Window::AwaitFirstFrame()
{
    co_await NextFrame{};
    ExecuteFirstActionIfDue(FirstAction::WhenType::FirstFrame);
}

void Window::ExecuteFirstActionIfDue(FirstAction::WhenType now)
{
    // Tested again at each moment: an open or close that began during the wait has left `Null` and
    // takes the place of the first action.
    if (firstAction.when == now && state == WindowState::Null)
        ExecuteFirstAction();
}

void Window::ExecuteFirstAction()
{
    switch (firstAction.actionType) {
    case FirstAction::ActionType::Open: return Open(openDuration, firstAction.delay, firstAction.fireEvent);
    case FirstAction::ActionType::OpenImmediate: return Open(0, firstAction.delay, firstAction.fireEvent);
    case FirstAction::ActionType::Close: return Close(closeDuration, firstAction.delay, firstAction.fireEvent);
    case FirstAction::ActionType::CloseImmediate: return Close(0, firstAction.delay, firstAction.fireEvent);
    }
    Log::Error("Not code for FirstAction.ActionType: {}", static_cast<int>(firstAction.actionType));
}

void Window::FireEvent_OnOpen(const WindowEventData& data)
{
    Raise(windowEvents.onOpen, windowEventsOnce.OnOpen, data);
}

void Window::FireEvent_OnOpened(const WindowEventData& data)
{
    Raise(windowEvents.onOpened, windowEventsOnce.OnOpened, data);
}

void Window::FireEvent_OnClose(const WindowEventData& data)
{
    Raise(windowEvents.onClose, windowEventsOnce.OnClose, data);
}

void Window::FireEvent_OnClosed(const WindowEventData& data)
{
    Raise(windowEvents.onClosed, windowEventsOnce.OnClosed, data);
}

void Window::RunWindowAnim_Open(float duration, bool ignoreTimeScale, const WindowParameters& parameters,
                                WindowAnim::Finished onFinished)
{
    if (windowAnim)
        windowAnim->Open(*this, duration, ignoreTimeScale, parameters, std::move(onFinished));
    else
        onFinished();
}

// Takes no callback, because the caller either finishes the move itself or, from `Null`, wants
// just the look.
void Window::RunWindowAnim_OpenImmediate(const WindowParameters& parameters)
{
    if (windowAnim)
        windowAnim->OpenImmediate(*this, parameters);
}

void Window::RunWindowAnim_Close(float duration, bool ignoreTimeScale, const WindowParameters& parameters,
                                 WindowAnim::Finished onFinished)
{
    if (windowAnim)
        windowAnim->Close(*this, duration, ignoreTimeScale, parameters, std::move(onFinished));
    else
        onFinished();
}

void Window::RunWindowAnim_CloseImmediate(const WindowParameters& parameters)
{
    if (windowAnim)
        windowAnim->CloseImmediate(*this, parameters);
}

}

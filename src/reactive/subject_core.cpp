/*
 * Runs emissions and changes to the observer set strictly one after another. The recursive mutex
 * keeps other threads out, while `isEmitting` catches the calls that observers make on the
 * emitting thread and turns them into queued operations. When the emission ends, the queue replays
 * them in order of arrival through the same public methods.
 */
#include "reactive/subject_core.h"

#include "base/log.h"
#include "reactive/vorlan_rx.h"

namespace bonko::inline Vorlan::inline RxSystem {
namespace {

/// Also for a subscription: the same words serve both.
constexpr const char* disposedErrorMessage = "Cannot Emit because disposed";

}

SubjectCore::SubjectCore(PayloadCopier copyPayload, bool onlyEmitOnMainThread)
    : copyPayload(copyPayload), onlyEmitOnMainThread(onlyEmitOnMainThread)
{}

void SubjectCore::Emit(Payload payload)
{
    const std::scoped_lock lock(mutex);
    if (RefuseIfDisposed())
        return;

    // Both waiting paths copy the payload, since the emitter's tuple may be gone by then. The
    // queued operation can capture a plain `this`, as the queue is drained before the outermost
    // `Emit` returns; the posted one outlives the call and has to share ownership.
    if (isEmitting)
        actionWhileEmittingQueue.push_back([this, copy = copyPayload(payload)] { Emit(copy.get()); });
    else if (onlyEmitOnMainThread && !VorlanRx::IsMainThread())
        VorlanRx::RunAction([self = shared_from_this(), copy = copyPayload(payload)] { self->EmitPosted(copy.get()); });
    else
        InternalEmit(payload);
}

bool SubjectCore::Subscribe(const std::shared_ptr<Receiver>& observer)
{
    const std::scoped_lock lock(mutex);
    if (RefuseIfDisposed())
        return false;

    if (isEmitting) {
        // True only means accepted for later: a duplicate, or a disposal queued earlier, shows up
        // in the log when the queue runs.
        actionWhileEmittingQueue.push_back([this, observer] { Subscribe(observer); });
        return true;
    }
    if (listObserver.Add(observer))
        return true;
    Log::Error("Cannot add an observer twice");
    return false;
}

void SubjectCore::UnSubscribe(const std::shared_ptr<Receiver>& observer)
{
    const std::scoped_lock lock(mutex);
    if (isEmitting)
        actionWhileEmittingQueue.push_back([this, observer] { UnSubscribe(observer); });
    else
        listObserver.Remove(observer);
}

void SubjectCore::Dispose()
{
    const std::scoped_lock lock(mutex);
    if (isEmitting) {
        actionWhileEmittingQueue.push_back([this] { Dispose(); });
        return;
    }
    isDisposed = true;
    // Emptied before the observers die: what they captured may call back in.
    const auto dropped = std::exchange(listObserver, {});
}

Disposable SubjectCore::HandleFor(const std::shared_ptr<Receiver>& observer)
{
    // Weak on both sides, because an observer may store this very handle and would otherwise keep
    // itself alive. If the observer is already gone, the null pointer removes nothing.
    return DisposableAction([weakSubject = weak_from_this(), weakObserver = std::weak_ptr(observer)] {
        if (const auto subject = weakSubject.lock())
            subject->UnSubscribe(weakObserver.lock());
    });
}

bool SubjectCore::RefuseIfDisposed() const
{
    if (isDisposed)
        Log::Error("{}", disposedErrorMessage);
    return isDisposed;
}

void SubjectCore::EmitPosted(Payload payload)
{
    const std::scoped_lock lock(mutex);
    // The subject may have been disposed between posting and this frame; such an emission is
    // dropped without an error.
    if (!isDisposed)
        InternalEmit(payload);
}

void SubjectCore::InternalEmit(Payload payload)
{
    isEmitting = true;
    listObserver.ForEach([&](const auto& observer) { Guarded([&] { observer->Emit(payload); }); });
    isEmitting = false;
    // A replayed emission ends here too, inside the outer drain. Say B is queued at index 0 and
    // its observers queue C at index 1: the inner call skips the drain, and the outer loop goes on
    // to C.
    if (!handingActionWhileEmittingQueue)
        DrainQueue();
}

void SubjectCore::DrainQueue()
{
    handingActionWhileEmittingQueue = true;
    // By index, and moved out: an operation may append further ones.
    for (size_t next = 0; next < actionWhileEmittingQueue.size(); ++next)
        Guarded(std::exchange(actionWhileEmittingQueue[next], nullptr));
    actionWhileEmittingQueue.clear();
    handingActionWhileEmittingQueue = false;
}

}

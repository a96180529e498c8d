#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "reactive/disposable.h"
#include "reactive/observer.h"
#include "reactive/slot_set.h"

namespace bonko::inline Vorlan::inline RxSystem {

/// All that a subject does, for any payload. Private to this folder: everyone else holds a `Subject`.
class SubjectCore final : public Receiver, public Disposable::Target, public std::enable_shared_from_this<SubjectCore> {
public:
    SubjectCore(PayloadCopier copyPayload, bool onlyEmitOnMainThread);

    /// The caller keeps this core alive meanwhile.
    void Emit(Payload payload) override;
    /// False, with an error in the log, when it refuses.
    bool Subscribe(const std::shared_ptr<Receiver>& observer);
    void UnSubscribe(const std::shared_ptr<Receiver>& observer);
    void Dispose() override;
    /// A handle that unsubscribes the observer. It keeps neither it nor the subject alive.
    Disposable HandleFor(const std::shared_ptr<Receiver>& observer);

private:
    bool RefuseIfDisposed() const;
    void EmitPosted(Payload payload);
    void InternalEmit(Payload payload);
    void DrainQueue();

    const PayloadCopier copyPayload;
    const bool onlyEmitOnMainThread;
    /// Guards everything below, and is held while observers run.
    std::recursive_mutex mutex;
    SlotSet<std::shared_ptr<Receiver>> listObserver;
    std::vector<std::function<void()>> actionWhileEmittingQueue;
    bool isDisposed = false;
    bool isEmitting = false;
    bool handingActionWhileEmittingQueue = false;
};

}

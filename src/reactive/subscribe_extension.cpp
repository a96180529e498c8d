#include "reactive/subscribe_extension.h"

#include "base/log.h"
#include "reactive/subject_core.h"
#include "reactive/vorlan_rx.h"

namespace bonko::SubscribeExtension {
namespace {

/// An observer that ends its own subscription, after one emission or when its owner has died.
class Subscription final : public Receiver {
public:
    Subscription(PayloadAction onEmit, const Owner& owner, Times times)
        : onEmit(std::move(onEmit)), owner(owner), times(times)
    {}

    void Emit(Payload payload) override
    {
        // Unsubscribing waits its turn in the subject's queue, behind any emission that is there already.
        if (ended)
            return;
        const bool ownerGone = !owner.alive();
        if (ownerGone || times == Times::Once)
            End();
        if (!ownerGone)
            onEmit(payload);
    }

    Disposable disposable;

private:
    void End()
    {
        ended = true;
        if (owner != Owner::Nobody())
            VorlanRx::CancelDisposeWhenObjectDestroyed(disposable);
        disposable.Dispose();
    }

    PayloadAction onEmit;
    Owner owner;
    Times times;
    bool ended = false;
};

Disposable Start(SubjectCore& subject, PayloadAction onEmit, const Owner& owner, Times times)
{
    const auto subscription = std::make_shared<Subscription>(std::move(onEmit), owner, times);
    // The handle comes first: another thread may emit as soon as the subject has the observer.
    subscription->disposable = subject.HandleFor(subscription);
    return subject.Subscribe(subscription) ? subscription->disposable : Disposable();
}

}

Disposable Subscribe(SubjectCore& subject, const std::shared_ptr<Receiver>& observer)
{
    return subject.Subscribe(observer) ? subject.HandleFor(observer) : Disposable();
}

void UnSubscribe(SubjectCore& subject, const std::shared_ptr<Receiver>& observer)
{
    subject.UnSubscribe(observer);
}

Disposable SubscribeOnce(SubjectCore& subject, PayloadAction onEmit)
{
    return Start(subject, std::move(onEmit), Owner::Nobody(), Times::Once);
}

Disposable SubscribeUntilDestroy(SubjectCore& subject, PayloadAction onEmit, const Owner& engineObject, Times times)
{
    if (!engineObject.alive()) {
        Log::Error("Cannot subscribe with object null!");
        return {};
    }
    const Disposable handle = Start(subject, std::move(onEmit), engineObject, times);
    VorlanRx::DisposeWhenObjectDestroyed(handle, engineObject);
    return handle;
}

}

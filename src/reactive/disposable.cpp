/*
 * Runs clean-up through handles that point to a shared target. A single action is run by
 * ActionTarget, while a group keeps its handles in Members and disposes them together. Disposing a
 * group goes through the same Disposable::Dispose, and the group can be filled again afterwards.
 */
#include "reactive/disposable.h"

#include <mutex>

#include "reactive/slot_set.h"

namespace bonko::inline Vorlan::inline RxSystem {
namespace {

class ActionTarget final : public Disposable::Target {
public:
    explicit ActionTarget(std::function<void()> action) : action(std::move(action)) {}

    void Dispose() override
    {
        // Taken out first, so that the action may dispose its own handle.
        std::function<void()> running = std::exchange(action, nullptr);
        // Empty after a successful run, or while the action is still running, so a repeated call
        // does nothing.
        if (!running)
            return;
        try {
            running();
        } catch (...) {
            // Put back so that a later Dispose can try the failed action again.
            action = std::move(running);
            throw;
        }
    }

private:
    std::function<void()> action;
};

}

void Disposable::Dispose() const
{
    // A copy: disposing may destroy whatever holds this handle.
    if (const std::shared_ptr<Target> kept = target)
        kept->Dispose();
}

Disposable Disposable::AddTo(Disposables& disposables) const
{
    disposables.Add(*this);
    return *this;
}

DisposableAction::DisposableAction(std::function<void()> action)
    : Disposable(std::make_shared<ActionTarget>(std::move(action)))
{}

struct Disposables::Members final : Target {
    void Dispose() override
    {
        std::unique_lock lock(objectLock);
        const SlotSet<Disposable> taken = std::exchange(listDisposable, {});
        // Released before the members run, since one of them may call Add or Remove on this group
        // and the mutex is not recursive. Whatever is added meanwhile lands in the new list and
        // waits for the next Dispose.
        lock.unlock();
        taken.ForEach([](const Disposable& member) { member.Dispose(); });
    }

    SlotSet<Disposable> listDisposable;
    std::mutex objectLock;
};

Disposables::Disposables() : Disposable(std::make_shared<Members>()) {}

Disposables::Members& Disposables::members() const
{
    // The cast holds because the constructor creates the target as Members.
    return static_cast<Members&>(*target);
}

bool Disposables::Add(const Disposable& disposable)
{
    const std::scoped_lock lock(members().objectLock);
    return members().listDisposable.Add(disposable);
}

// Takes the handle out without disposing it.
bool Disposables::Remove(const Disposable& disposable)
{
    const std::scoped_lock lock(members().objectLock);
    return members().listDisposable.Remove(disposable);
}

bool Disposables::Contains(const Disposable& disposable) const
{
    const std::scoped_lock lock(members().objectLock);
    return members().listDisposable.Contains(disposable);
}

int Disposables::Count() const
{
    const std::scoped_lock lock(members().objectLock);
    return members().listDisposable.size();
}

}

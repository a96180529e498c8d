#pragma once

#include <functional>
#include <memory>

namespace bonko::inline Vorlan::inline RxSystem {

class Disposables;

/// A shared, nullable handle to something that can be ended, most often a subscription. Dropping it ends nothing.
class Disposable {
public:
    /// What a handle ends.
    class Target {
    public:
        virtual ~Target() = default;
        virtual void Dispose() = 0;
    };

    Disposable() = default;
    explicit Disposable(std::shared_ptr<Target> target) : target(std::move(target)) {}

    /// Harmless on a null handle.
    void Dispose() const;
    /// Puts this handle into a set and returns it: `subject.Subscribe(...).AddTo(disposables)`.
    Disposable AddTo(Disposables& disposables) const;

    explicit operator bool() const { return target != nullptr; }
    bool operator==(const Disposable&) const = default;

protected:
    std::shared_ptr<Target> target;
};

/// Runs its action at the first `Dispose`; one that throws stays armed. Dispose it from one thread at a time.
class DisposableAction : public Disposable {
public:
    explicit DisposableAction(std::function<void()> action);
};

/// A thread-safe set of handles. `Dispose` ends them all and leaves the set empty for the next use.
class Disposables : public Disposable {
public:
    Disposables();
    Disposables(const Disposables&) = delete;
    Disposables& operator=(const Disposables&) = delete;

    /// False for a null handle or one that is already a member.
    bool Add(const Disposable& disposable);
    /// Takes a member out without disposing it.
    bool Remove(const Disposable& disposable);
    bool Contains(const Disposable& disposable) const;
    int Count() const;

private:
    struct Members;
    Members& members() const;
};

}

#pragma once

#include <atomic>
#include <compare>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace bonko {

/// Tells whether one particular entity still lives, and stays valid after its memory has gone.
class Life {
public:
    constexpr Life() = default;

    bool alive() const { return slot && slot->load(std::memory_order_relaxed) == serial; }
    /// Unique, and rising in order of creation; 0 for no entity.
    std::uint64_t id() const { return serial; }

private:
    friend class Entity;

    /// Slots are reused but never freed. One holds the serial of its present tenant.
    std::atomic<std::uint64_t>* slot = nullptr;
    std::uint64_t serial = 0;
};

/// Anything that a `Ref` can point at: objects, components, scenes, and whatever else derives from it.
/// Made and destroyed on the main thread.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// False from its destruction on, though its memory lasts until the end of that frame.
    bool alive() const { return ownLife.alive(); }
    Life life() const { return ownLife; }

protected:
    /// Turns every `Ref` to this false ahead of the destructor.
    void Expire();

private:
    Life ownLife;
};

[[noreturn]] void ThrowDeadRef(bool wasSet);

/// A weak handle: false once its target is destroyed, and throws `std::logic_error` if followed then.
/// It still compares and hashes as before. `T` may be incomplete wherever the handle is only held or followed.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U,
              std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_convertible_v<U*, const Entity*>, int> = 0>
    Ref(U* target) : target(target), targetLife(target ? target->Entity::life() : Life())
    {}

    template <class U,
              std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_convertible_v<U*, const Entity*>, int> = 0>
    Ref(U& target) : Ref(&target)
    {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : target(other.get()), targetLife(other.life())
    {}

    /// For an interface or a member that lives exactly as long as some entity.
    Ref(T* target, Life life) : target(target), targetLife(life) {}

    explicit operator bool() const { return targetLife.alive(); }
    /// Null once the target is destroyed.
    T* get() const { return targetLife.alive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!targetLife.alive())
            ThrowDeadRef(targetLife.id() != 0);
        return *target;
    }

    /// The same target as a `U`; none if it is not one.
    template <class U>
    Ref<U> As() const
    {
        U* cast = dynamic_cast<U*>(get());
        return cast ? Ref<U>(cast, targetLife) : Ref<U>();
    }

    Life life() const { return targetLife; }

    bool operator==(std::nullptr_t) const { return !targetLife.alive(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.life().id() == b.life().id(); }
    /// By order of creation, never by address, so that ordered containers walk the same way in every run.
    friend std::strong_ordering operator<=>(const Ref& a, const Ref& b) { return a.life().id() <=> b.life().id(); }

private:
    T* target = nullptr;
    Life targetLife;
};

/// Whom a piece of deferred work belongs to: `this`, any entity or any `Ref`. The work is dropped when it dies.
class Owner {
public:
    Owner(const Entity& entity) : life(entity.life()) {}
    Owner(const Entity* entity) : life(entity ? entity->life() : Life()) {}
    template <class T>
    Owner(const Ref<T>& ref) : life(ref.life())
    {}
    /// For work that touches nothing that can die.
    static Owner Nobody() { return {}; }

    bool alive() const { return immortal || life.alive(); }
    /// The entity's `Life::id`; 0 for nobody.
    std::uint64_t id() const { return life.id(); }
    bool operator==(const Owner& other) const { return id() == other.id(); }

private:
    Owner() : immortal(true) {}

    Life life;
    bool immortal = false;
};

/// Wraps a callback so that it does nothing once its owner has died.
template <class Callback>
auto Owned(Owner owner, Callback callback)
{
    return [owner, callback = std::move(callback)]<class... Args>(
               Args&&... args) mutable -> std::enable_if_t<std::is_invocable_v<Callback&, Args...>> {
        if (owner.alive())
            callback(std::forward<Args>(args)...);
    };
}

}

template <class T>
struct std::hash<bonko::Ref<T>> {
    size_t operator()(const bonko::Ref<T>& ref) const noexcept { return ref.life().id(); }
};

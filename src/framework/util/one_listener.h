#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace bonko {

/// A callback that can be compared: a method of an object, `{this, &Player::OnTick}`, or a plain function.
/// One whose object is an entity is no longer called once that has died.
template <class... Ts>
class Listener {
public:
    Listener() = default;
    Listener(void (*function)(Ts...))
        : target(reinterpret_cast<void*>(function)),
          call([](const Listener& self, Ts... values) { reinterpret_cast<void (*)(Ts...)>(self.target)(values...); })
    {}

    template <class Target, class Class, class Signature>
    Listener(Target* object, Signature Class::*member)
        : target(static_cast<Class*>(object)), method(std::bit_cast<MethodBytes>(member)),
          call([](const Listener& self, Ts... values) {
              (static_cast<Class*>(self.target)->*std::bit_cast<Signature Class::*>(self.method))(values...);
          })
    {
        if constexpr (std::is_base_of_v<Entity, Target>)
            owner = object;
    }

    explicit operator bool() const { return call != nullptr; }
    bool operator==(const Listener& other) const
    {
        return target == other.target && method == other.method && owner == other.owner;
    }

    void operator()(Ts... values) const
    {
        if (owner.alive())
            call(*this, values...);
    }

private:
    using MethodBytes = std::array<std::byte, sizeof(void (Entity::*)())>;

    void* target = nullptr;
    MethodBytes method{};
    void (*call)(const Listener&, Ts...) = nullptr;
    Owner owner = Owner::Nobody();
};

/// An ordered list that holds each callback once. A removed one leaves its slot empty until after the next pass.
template <class T>
class BaseOneListener {
public:
    /// One that is there already moves to the end.
    void Add(const T& callback)
    {
        if (!callback || (count == 1 && Contains(callback)))
            return;
        Remove(callback);
        list.push_back(callback);
        ++count;
    }

    void Remove(const T& callback)
    {
        if (!Contains(callback))
            return;
        *std::ranges::find(list, callback) = T();
        --count;
    }

    void RemoveAll()
    {
        list.clear();
        count = 0;
    }

    bool Contains(const T& callback) const { return callback && std::ranges::find(list, callback) != list.end(); }
    int Count() const { return count; }
    /// The slots, empty ones included.
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

protected:
    BaseOneListener() = default;

    std::vector<T> list;
    int count = 0;
};

/// A light event for the main thread. During a pass, a callback that is removed before its turn is not called and
/// one that is added waits for the next. An exception ends the pass and reaches the caller.
/// The list itself must outlive the pass.
template <class... Ts>
class OneListener : public BaseOneListener<Listener<Ts...>> {
public:
    void Invoke(Ts... values)
    {
        if (this->count == 0)
            return;
        RunPass(values...);
        // Only the outermost pass compacts: the others are still counting on the indices.
        if (depth == 0)
            std::erase(this->list, Listener<Ts...>());
    }

private:
    void RunPass(const Ts&... values)
    {
        struct Nesting {
            int& depth;
            ~Nesting() { --depth; }
        } nesting{++depth};

        for (size_t index = 0, slots = this->list.size(); index < std::min(slots, this->list.size()); ++index) {
            if (const Listener<Ts...> listener = this->list[index])
                listener(values...);
        }
    }

    int depth = 0;
};

}

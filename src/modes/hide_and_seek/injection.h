#pragma once

#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace bonko::HideAndSeek::Injection {

class Injector;

/// An object whose collaborators the injector hands over. Each class fills its own fields, bases first:
/// `void Inject(Injector& injector) override { Base::Inject(injector); injector.Fill(_timer); }`.
class Injectable {
public:
    virtual ~Injectable() = default;
    virtual void Inject(Injector& injector) = 0;
};

/// A registry of objects keyed by their exact class: an object is found under its own class only, never under a
/// base. It does not own what it holds; the composition root does.
class Context {
public:
    Context();
    /// Starts from a copy of the parent's entries (later changes to the parent are not seen) and then stands for
    /// itself under `Context`.
    explicit Context(const Context* parent);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Each object under its run-time class, replacing one already there. Nothing is injected yet.
    template <class... Ts>
    void Install(Ts&... objects)
    {
        (Put(Entry{typeid(objects), MostDerived(objects), AsInjectable(objects)}), ...);
    }
    /// The object under the class `As`, one of its bases: for a collaborator that has stand-ins, such as the
    /// level's physics.
    template <class As, class T>
    void InstallAs(T& object)
    {
        Put(Entry{typeid(As), static_cast<As*>(&object), AsInjectable(object)});
    }
    template <class... Ts>
    void Uninstall(Ts&... objects)
    {
        (Remove(typeid(objects)), ...);
    }
    /// Injects every registered object, in the order of registration, with the registered `Injector`.
    void ApplyInstall();

    /// The object registered under exactly `T`; throws `std::out_of_range` for a class never installed.
    template <class T>
    T& Get() const
    {
        return *static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    bool Has() const
    {
        return Lookup(typeid(T)) != nullptr;
    }

private:
    struct Entry {
        std::type_index type;
        void* object;
        Injectable* injectable;
    };

    template <class T>
    static void* MostDerived(T& object)
    {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<void*>(&object);
        else
            return &object;
    }
    template <class T>
    static Injectable* AsInjectable(T& object)
    {
        if constexpr (std::is_base_of_v<Injectable, T>)
            return &object;
        else if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<Injectable*>(&object);
        else
            return nullptr;
    }

    void Put(const Entry& entry);
    void Remove(std::type_index type);
    const Entry* Lookup(std::type_index type) const;
    void* Find(const std::type_info& type) const;

    std::vector<Entry> entries;
};

/// Fills marked fields from one context, by the field's declared type.
class Injector {
public:
    explicit Injector(Context& context) : context(&context) {}

    /// Nothing for no object; otherwise overwrites each of its fields with what the context holds.
    void Inject(Injectable* value)
    {
        if (value)
            value->Inject(*this);
    }
    template <class T>
    void Fill(T*& field)
    {
        field = &context->Get<std::remove_const_t<T>>();
    }
    template <class T>
    T& Get() const
    {
        return context->Get<T>();
    }

private:
    Context* context;
};

}

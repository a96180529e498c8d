#pragma once

#include <cstdint>
#include <mutex>

#include "reactive/subject.h"

namespace bonko::inline Vorlan::inline RxSystem {

/// A value that announces every assignment, even of the value that it holds already. Any thread may assign it.
/// A new subscriber is not told the present value.
template <class T>
class VariableRx {
public:
    using Action = typename Subject<T>::Action;

    VariableRx() = default;
    explicit VariableRx(T value) : value(std::move(value)) {}

    T Value() const
    {
        const std::scoped_lock lock(mutex);
        return value;
    }
    operator T() const { return Value(); }

    void SetValue(T newValue)
    {
        Load(newValue);
        subject.Emit(std::move(newValue));
    }

    /// Stores without announcing: for the prefab that sets up the component.
    void Load(T savedValue)
    {
        const std::scoped_lock lock(mutex);
        value = std::move(savedValue);
    }

    /// As on `Observable`.
    Disposable Subscribe(Action callBack) const { return subject.Subscribe(std::move(callBack)); }
    Disposable SubscribeOnce(Action callBack) const { return subject.SubscribeOnce(std::move(callBack)); }
    Disposable SubscribeUntilDestroy(Action callBack, const Owner& engineObject) const
    {
        return subject.SubscribeUntilDestroy(std::move(callBack), engineObject);
    }
    Disposable SubscribeOnceUntilDestroy(Action callBack, const Owner& engineObject) const
    {
        return subject.SubscribeOnceUntilDestroy(std::move(callBack), engineObject);
    }

private:
    mutable std::mutex mutex;
    T value{};
    Subject<T> subject;
};

using BoolRx = VariableRx<bool>;
using ByteRx = VariableRx<std::uint8_t>;
using IntRx = VariableRx<std::int32_t>;
using LongRx = VariableRx<std::int64_t>;
using FloatRx = VariableRx<float>;
using DoubleRx = VariableRx<double>;

}

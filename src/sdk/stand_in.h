#pragma once

#include <functional>

#include "base/task.h"
#include "engine/core/ref.h"

/// What every local stand-in for an outside service shares: like the real ones, they answer late and may be down.
namespace bonko::StandIn {

/// The `services.available` setting.
bool available();

/// Calls back on the main thread at the start of a later frame, once `services.latencySeconds` of real time have
/// passed. Answers that are due together come in the order asked. Dropped if the owner has died.
void Answer(std::function<void()> answer, Owner owner = Owner::Nobody());

/// A task that ends with this value as late as an `Answer` comes.
template <class T>
Task<T> AnswerWith(T value)
{
    const auto task = Task<T>::Pending();
    Answer([task, value] { task.SetResult(value); });
    return task;
}

}

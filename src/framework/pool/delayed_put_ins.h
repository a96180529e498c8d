#pragma once

#include <functional>

#include "engine/core/ref.h"

/// The put-ins that wait for their time: at most one per copy on each clock. Private to this folder.
namespace bonko::inline Vorlan::inline PoolSystem::DelayedPutIns {

/// Replaces the copy's earlier entry on that clock.
void AddActionDelay(Ref<Entity> copy, std::function<void()> action, float delay, bool ignoreTimeScale);
/// Cancels its entries on both clocks.
void RemoveActionDelay(Ref<Entity> copy);
/// Scaled time first; on each clock in the order they were asked for.
void RunDue();
void Clear();

}

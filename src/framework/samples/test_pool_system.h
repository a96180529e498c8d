#pragma once

#include "engine/core/component.h"

namespace bonko::inline Vorlan::inline PoolSystem::Demo {

/// An empty component to try pools out with.
class TestPoolSystem : public Component {};

}

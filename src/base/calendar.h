#pragma once

#include "base/date_time.h"

#include <functional>

/// The local wall clock. The player can set it, so it may jump either way.
namespace bonko::Calendar {

DateTime Now();
/// The midnight that began the present day.
DateTime Today();

/// Makes `clock` the source of `Now` until it is replaced; an empty one gives the system's back.
/// It outlives the engine, so a driven calendar carries on over a restart.
void Drive(std::function<DateTime()> clock);

}

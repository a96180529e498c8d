#pragma once

#include <compare>
#include <functional>
#include <string>

#include "playtest/words.h"

namespace bonko::playtest {

class Driver;

struct Verdict {
    bool holds = false;
    /// What is the case, for the message when that is not what was wanted.
    std::string found;
};

using Condition = std::function<Verdict(Driver&)>;

/// Whether an ordering is the one a script asked for.
using Comparison = bool (*)(std::partial_ordering);

/// Reads one of `==`, `!=`, `<`, `<=`, `>`, `>=`.
Comparison TakeComparison(Words& words);

/// Reads one condition, with any "not" before it.
Condition ParseCondition(Words& words);

}

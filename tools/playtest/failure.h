#pragma once

#include <stdexcept>

namespace bonko::playtest {

/// The game did not do what a script or a bot expected. The message says what was found instead.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}

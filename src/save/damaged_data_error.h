#pragma once

#include <stdexcept>

namespace bonko::inline Vorlan::inline SaveGameSystem {

/// Bytes that were read but make no sense: bad Base64, ciphertext or JSON. Unlike an I/O error, trying again cannot
/// help. The message never quotes the data.
class DamagedDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}

#pragma once

#include <string>

namespace bonko {

/// What a mediating ad network tells of one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    /// Whose ad it is.
    std::string networkName;
    std::string placement;
    /// In US dollars.
    double revenue = 0;
};

}

#pragma once

#include "engine/core/component.h"

namespace bonko {

/// Asks for the banner as its scene starts, until one has been shown in this run.
class AutoShowBannerAds final : public Component {
public:
    static bool showed();

private:
    void OnFirstFrame() override;
};

}

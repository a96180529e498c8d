#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace bonko {
class Button;
class Label;
}

namespace bonko::prototype {

/// Buttons that hand out coins at once.
class freeCoin : public Component {
public:
    std::vector<Ref<Label>> coinText;
    std::string coinName = "coin";
    int freeCoinCount = 100;
    std::vector<Ref<Button>> freeCoinBtn;
    /// One for each button.
    std::vector<Ref<Label>> freeCoinText;

    void ShowRewardAD();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}

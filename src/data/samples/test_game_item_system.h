#pragma once

#include "engine/core/component.h"

namespace bonko {
class Button;
}

namespace bonko::inline GameItemSystem::Demo {

/// Shows the inventory at work on the demo items "coin_long" and "coin_decimal".
class TestGameItemSystem : public Component {
public:
    Ref<Button> buttonAdd;
    Ref<Button> buttonMeasure;

private:
    void OnCreate() override;
};

}

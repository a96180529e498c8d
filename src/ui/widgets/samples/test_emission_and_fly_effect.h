#pragma once

#include "ui/widgets/emission_and_fly_effect_ui.h"

namespace bonko {
class Button;
}

namespace bonko::inline Vorlan::inline UI::EmissionAndFlyEffectSystem::Demo {

/// A demo: a click sends a burst from the button, and logs each cell's value and their sum.
class TestEmissionAndFlyEffect : public Component {
public:
    Ref<EmissionAndFlyEffectUI> effect;
    Ref<Button> button;
    Ref<RectTransform> destination;

private:
    void OnCreate() override;
    void Burst();
};

}

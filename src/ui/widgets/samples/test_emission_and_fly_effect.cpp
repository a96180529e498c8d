/*
 * Wires a button to an effect whose callbacks log each finished value and, at the end, the total.
 */
#include "ui/widgets/samples/test_emission_and_fly_effect.h"

#include "engine/gui/controls/button.h"

namespace bonko::inline Vorlan::inline UI::EmissionAndFlyEffectSystem::Demo {

namespace {
constexpr int kTotal = 3500;
}

void TestEmissionAndFlyEffect::OnCreate()
{
    button->onClick.Add(this, &TestEmissionAndFlyEffect::Burst);
}

void TestEmissionAndFlyEffect::Burst()
{
    // Shared by both callbacks, which may outlive this call; each click gets its own sum.
    const auto sum = std::make_shared<std::int64_t>(0);
    const auto onCellFinished = [sum](std::int64_t value) {
        *sum += value;
        Log::Info("{}", value);
    };
    effect->Play(button->object(), destination->object(), kTotal, onCellFinished,
                 [sum] { Log::Info("Total: {}", *sum); });
}

}

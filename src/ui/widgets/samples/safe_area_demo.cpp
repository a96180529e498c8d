/*
 * Advances the shared simulated device on a key press, which safe area panels notice when they
 * next refresh.
 */
#include "ui/widgets/samples/safe_area_demo.h"

#include "base/log.h"
#include "engine/input/input.h"
#include "ui/widgets/safe_area.h"

namespace bonko::inline Vorlan::inline UI::inline SafeAreaSystem {

void SafeAreaDemo::OnUpdate()
{
    if (!Input::KeyDown(key))
        return;
    // Indexed by the enum's number, so order and count must match it. After 4 comes 5 % 5 = 0,
    // "None".
    constexpr std::array kDeviceNames{"None", "iPhoneX", "iPhoneXsMax", "Pixel3XL_LSL", "Pixel3XL_LSR"};
    const size_t next = (static_cast<size_t>(SafeArea::Sim()) + 1) % kDeviceNames.size();
    SafeArea::SetSim(static_cast<SimDevice>(next));
    Log::Info("Switched to sim device {0} with debug key '{1}'", kDeviceNames[next], key);
}

}

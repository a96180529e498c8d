/*
 * Drives the ad screens: a card that holds time and sound until it is disabled, a countdown that
 * ends in a reward, the placing of a view, and two labels that grow line by line in step.
 */
#include "sdk/ads/ad_screens.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"

namespace bonko {
namespace {

void AppendLine(Label& label, std::string_view line)
{
    label.SetText(label.text().empty() ? std::string(line) : fmt::format("{}\n{}", label.text(), line));
}

}

void AdCard::OnCreate()
{
    timeHold.emplace();
    audioHold.emplace();
    buttonCloseAd->onClick.Add(this, [this] {
        object().SetActive(false);
        Destroy(object());
        onClosed.Invoke();
    });
}

void AdCard::OnDisable()
{
    timeHold.reset();
    audioHold.reset();
}

Routine RewardCountdown::Count()
{
    // Counts unscaled time, so the countdown does not depend on the game's time scale. With 3
    // seconds, 0.5 passed shows ceil(2.5) = 3, and the label never reaches 0.
    for (float passed = 0; passed < seconds; passed += Time::unscaledDeltaTime()) {
        textSeconds->SetText(std::to_string(static_cast<int>(std::ceil(seconds - passed))));
        onProgress.Invoke(passed / seconds);
        co_await NextFrame{};
    }
    counting->SetActive(false);
    earned->SetActive(true);
    onEarned.Invoke();
}

void AdView::Place(Vec2 anchor, std::optional<Vec2> size)
{
    frame->Place(anchor, Vec2(0), size.value_or(frame->size()));
}

void MediationDebugger::AddLine(std::string_view name, std::string_view state)
{
    AppendLine(*textNames, name);
    AppendLine(*textStates, state);
}

}

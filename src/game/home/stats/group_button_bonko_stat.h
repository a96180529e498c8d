#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace bonko {

class ButtonBonkoStat;

/// The stat buttons, of which one is highlighted.
class GroupButtonBonkoStat : public Component {
public:
    std::vector<Ref<ButtonBonkoStat>> listButton;
    /// Carries the stat's id.
    Event<const std::string&> OnButtonSelected;

    /// Highlights it, and tells of it unless it was also the last one chosen.
    void SelectButton(const std::string& statId);
    /// Only highlights it. Moving the highlight lets the last choice be made again.
    void SelectButtonSilent(std::string_view statId);

private:
    void OnCreate() override;

    std::string currentButtonSelectedStatId;
};

}

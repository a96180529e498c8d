#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace bonko {

class Button;
class Image;

/// A button that is as full as its stat.
class ButtonBonkoStat : public Component {
public:
    Ref<Button> button;
    std::string statId;
    Ref<Image> imageFill;
    /// Shown while it is selected.
    Ref<Object> selectedUI;
    Event<> OnClick;

    const std::string& StatId() const { return statId; }
    bool IsSelected() const { return isSelected; }
    /// It shows from the next `UpdateSelectedUI`.
    void SetIsSelected(bool selected) { isSelected = selected; }
    void UpdateSelectedUI();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void UpdateFill();

    bool isSelected = false;
};

}

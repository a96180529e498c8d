#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace bonko {
class Button;
class Image;
class Label;
}

namespace bonko::inline Thudley {

/// One cell of the weapon bar.
class ButtonUseWeapon : public Component {
public:
    Ref<Button> button;
    Ref<Image> imageIcon;
    Ref<Object> lockUI;
    Ref<Object> selectedUI;
    /// Unlocking leaves the two price groups as they are, so they belong under `lockUI`.
    Ref<Object> coinPriceContainer;
    Ref<Label> textCoinPrice;
    Ref<Object> adsPriceContainer;
    std::function<void()> onClick;

    /// A row of the weapon table.
    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsSelected() const { return isSelected; }

    /// These show the change at once.
    void SetUnlocked(bool unlocked);
    void SetSelected(bool selected);
    /// Shows the icon, the price and both marks.
    void UpdateUI();

private:
    void OnCreate() override;
    void Button_OnClick();
    void UpdatePrice();

    std::string id;
    bool isUnlocked = false;
    bool isSelected = false;
};

}

#pragma once

#include "engine/core/component.h"
#include "reactive/disposable.h"

namespace bonko {
class DraggableUI;
class Image;
class Label;
}

namespace bonko::inline BonkoRoomSystem {

/// A cell for one fixed food, which keeps its amount up to date.
class BonkoFoodSelectorItemUi : public Component {
public:
    std::string id;
    Ref<Image> imageIcon;
    Ref<Label> textAmount;
    Ref<DraggableUI> draggableIcon;

    const std::string& Id() const { return id; }
    void SetId(std::string foodId) { id = std::move(foodId); }
    bool IsDragging() const;
    /// Shows the icon as well as the amount.
    void UpdateUI();

private:
    void OnEnable() override;
    void OnDisable() override { disposables.Dispose(); }
    void ShowAmount();

    Disposables disposables;
};

}

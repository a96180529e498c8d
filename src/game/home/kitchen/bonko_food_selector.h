#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "reactive/disposable.h"

namespace bonko {
class Button;
class DraggableUI;
class Image;
class Label;
}

namespace bonko::inline BonkoRoomSystem {

/// Shows one of the owned foods at a time, to be dragged to the character.
class BonkoFoodSelector : public Component {
public:
    Ref<Button> buttonPrevFood;
    Ref<Button> buttonNextFood;
    Ref<Image> imageFoodIcon;
    Ref<Label> textFoodAmount;
    Ref<Label> textFoodName;
    Ref<DraggableUI> draggableFoodIcon;
    /// The icon's, passed on.
    Event<> OnStartDrag;
    Event<> OnEndDrag;

    /// Empty while nothing is shown.
    const std::string& CurrentFoodId() const { return currentFoodId; }
    bool IsDragging() const;

    void LoadFirstFood();
    /// Empty shows nothing. A food that is not owned logs an error and leaves the shown one.
    void LoadFood(std::string id);
    /// Shows the present amount or, when the food has run out, the one that took its place.
    void ReloadCurrentFood();
    void LoadPrevFood() { Step(-1); }
    void LoadNextFood() { Step(1); }
    void UpdateListFoodId();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { disposables.Dispose(); }
    void Step(int by);
    /// -1 when it is not owned.
    int IndexOf(std::string_view id) const;
    /// Nothing, outside the list.
    void ShowFoodAt(int index);

    /// The owned foods, in the table's order.
    std::vector<std::string> listFoodId;
    int currentFoodIndex = -1;
    std::string currentFoodId;
    Disposables disposables;
};

}

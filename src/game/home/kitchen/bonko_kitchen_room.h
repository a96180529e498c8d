#pragma once

#include "game/home/rooms/bonko_room.h"

namespace bonko {
class Button;
}

namespace bonko::inline BonkoRoomSystem {

class BonkoFoodSelector;

/// Feeds him what is dropped on his head. Poison kills him, and medicine heals a devil.
class BonkoKitchenRoom : public BonkoRoom {
public:
    /// Hidden while he is dead.
    Ref<Object> ui;
    Ref<Button> buttonFoodShop;
    /// Stands in the selector's place while there is nothing to eat.
    Ref<Button> buttonFoodShopMid;
    Ref<BonkoFoodSelector> bonkoFoodSelector;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void RefreshFoodControls();
    void OnFoodDropped();
    /// Why he would not eat it, or none.
    std::optional<std::string_view> Objection(std::string_view foodId) const;
    void Eat(const std::string& foodId);
    Routine TakePoison();
    Routine TakeMedicine();
};

}

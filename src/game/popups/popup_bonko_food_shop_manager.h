#pragma once

#include "data/money/game_item_emission_and_fly_effect_ui.h"
#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "ui/audio/audio_asset.h"

#include "ui/window/window.h"

namespace bonko {

class Button;
class Image;
class Label;

/// One food on sale.
class BonkoFoodShopItemUi : public Component {
public:
    std::string id;
    Ref<Button> buttonBuy;
    Ref<Image> imageIcon;
    Ref<Label> textPrice;
    Event<> onClickBuy;

    /// Shows the icon and the price of `id`.
    void UpdateUI();

private:
    void OnCreate() override;
};

/// Sells every food of the food table, a piece at a time, for coins.
class PopupBonkoFoodShopManager : public Component {
public:
    static constexpr std::string_view kWindowName = "popup bonko food shop";

    Ref<Window> window;
    Ref<Object> itemContainer;
    Prefab<BonkoFoodShopItemUi> itemTemplate;
    Ref<GameItemEmissionAndFlyEffectUI> foodFlyEffect;
    Ref<Object> destPointForFoodFlyEffect;
    std::shared_ptr<AudioAsset> purchaseSfx, denySfx;

    static Ref<PopupBonkoFoodShopManager> GetWindow();
    static Ref<PopupBonkoFoodShopManager> OpenWindow();

private:
    void OnFirstFrame() override;
    void AddItem(const std::string& id);
    void Buy(const BonkoFoodShopItemUi& item);
};

}

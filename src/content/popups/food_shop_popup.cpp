/*
 * Builds the food shop window: a four-column grid of food cards, with the player's coins and a
 * basket floating over its bottom right corner. The shop manager gets the grid and a template that
 * runs BuildItem for a card, so the cards are not made here. Purchases fly to the basket that
 * BuildCheckout returns.
 */
#include "content/kit/kit.h"
#include "content/popups/home_popups.h"
#include "data/items/bonko_tables.h"
#include "game/popups/popup_bonko_food_shop_manager.h"

namespace bonko {
namespace {

constexpr int kColumns = 4;
const Vec2 kCellSize{216, 328};
constexpr float kCellGap = 16;
/// The checkout stands in the last cells of the grid.
constexpr int kCheckoutCells = 2;

void BuildItem(Object& root)
{
    auto& item = root.Add<BonkoFoodShopItemUi>();
    const auto card = kit::Card(root, "card").Fill();
    item.imageIcon = kit::Showcase(card, "showcase", {}, 180).At(kit::Top, {0, 20}).icon();
    const auto button = kit::PriceButton(card, "buttonBuy", "0").Size(196, 104).At(kit::Bottom, {0, 12});
    item.buttonBuy = button;
    item.textPrice = button.label();
    RectOf(root).SetSize(kCellSize);
}

/// The player's coins, and the basket that purchases fly into. Gives the basket.
Object& BuildCheckout(Object& parent)
{
    const auto checkout = kit::Box(parent, "checkout").Floating().At(kit::BottomRight);
    // Two cells and the gap between them: 2 * (216 + 16) - 16 = 448 wide, one cell high.
    checkout.Size(kCheckoutCells * (kCellSize.x + kCellGap) - kCellGap, kCellSize.y);
    kit::Rays(checkout, "rays", 330).At(kit::Center, {0, 44});
    const auto basket = kit::Icon(checkout, "destPointForFoodFlyEffect", "basket", 210).At(kit::Center, {0, 56});
    kit::Animate(basket, {.sway = 4, .seconds = 2.6f});
    kit::CoinCounter(checkout).At(kit::Bottom, {0, 20});
    return basket;
}

// The checkout floats, so the grid does not make way for it by itself. With 10 items the last row
// holds 2 and the checkout fits beside them; with 11 it holds 3, and 3 + 2 is over 4. With 12 the
// remainder is 0, which means a full last row, hence the test for more than none.
bool LeavesRoomForCheckout(std::size_t itemCount)
{
    const std::size_t inLastRow = itemCount % kColumns;
    return inLastRow > 0 && inLastRow + kCheckoutCells <= kColumns;
}

}

void BuildFoodShopPopup(Object& root)
{
    const auto popup = kit::Popup(root, "Food Shop", {.width = 1008});
    const auto grid = kit::Grid(popup.content, "itemContainer", kColumns, kCellSize, kCellGap);
    // Otherwise one more row's height, 328 + 16 = 344, is kept free below the last cards.
    if (!LeavesRoomForCheckout(BonkoFoodTable::Rows().size()))
        grid->padding.bottom = kCellSize.y + kCellGap;

    auto& shop = root.Add<PopupBonkoFoodShopManager>();
    shop.window = popup.window;
    shop.itemContainer = grid;
    popup.viewport->cells = grid;
    shop.itemTemplate = {"item", BuildItem};
    shop.destPointForFoodFlyEffect = BuildCheckout(popup.content);
    shop.foodFlyEffect = kit::ItemBurst(root, "foodFlyEffect");
    shop.purchaseSfx = LoadSound("sounds/ui/purchase");
    shop.denySfx = LoadSound("sounds/ui/deny");
}

}

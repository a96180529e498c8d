/*
 * Builds a tray holding a horizontally scrolling row of weapon cells and puts a
 * ButtonUseWeaponManager on it. The manager receives the row's content as its container and
 * BuildCell as the template for its cells, and each cell hands its own widgets to a
 * ButtonUseWeapon. When onBought fires, the bought cell is scrolled into view and its icon pops
 * with a sound.
 */
#include "content/torture/weapon_bar.h"

#include "content/kit/kit.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/rect_transform.h"
#include "engine/tween/tween.h"
#include "framework/util/scroll_view_extension.h"
#include "game/torture/ui/button_use_weapon_manager.h"
#include "ui/audio/audio_asset.h"

namespace bonko::playground {
namespace {

constexpr Vec2 kCellSize{172, 184};
constexpr float kCellGap = 20;
constexpr float kTrayMargin = 14;
constexpr float kUnlockScale = 1.5f;
constexpr float kUnlockSeconds = 0.6f;
constexpr float kSlideSeconds = 0.3f;

// The icon ends at 9 + 46 = 55, so the label's left inset of 56 starts just past it. "Free" stays
// on the tag unless the caller keeps the label and sets another text.
kit::View<Image> PriceTag(Object& lock, std::string name, std::string_view icon, kit::Tone tone)
{
    const auto tag = kit::Picture(lock, std::move(name), "kit/pill").Size(168, 60).At(kit::Bottom, {0, -8});
    tag.Tint(kit::ColorOf(tone));
    kit::Icon(tag, "icon", icon, 46).At(kit::Left, {9, 0});
    kit::Title(tag, "label", "Free", 40).Fill({.left = 56, .right = 14});
    return tag;
}

// Everything that marks a cell as locked hangs under lockUI, so hiding that one object hides the
// padlock and both price tags. The two tags share one position and would overlap if both were
// shown.
void BuildCell(Object& root)
{
    RectOf(root).SetSize(kCellSize);
    auto& cell = root.Add<ButtonUseWeapon>();
    const auto button = kit::Pressable(root, "button").Fill();
    cell.button = button;
    const auto face = button.content();
    kit::Card(face, "card").Fill();
    cell.selectedUI = kit::Picture(face, "selectedUI", "kit/button_mint").Fill(-6);
    cell.imageIcon = kit::Icon(face, "imageIcon", {}, 140).At(kit::Center, {0, 6});

    const auto lock = kit::Box(face, "lockUI").Fill();
    cell.lockUI = lock;
    kit::Icon(lock, "lock", "lock", 56).At(kit::TopRight, {-6, -8});
    const auto coinPrice = PriceTag(lock, "coinPriceContainer", "coin", kit::Tone::Mint);
    cell.coinPriceContainer = coinPrice;
    cell.textCoinPrice = coinPrice.label();
    cell.adsPriceContainer = PriceTag(lock, "adsPriceContainer", "ad", kit::Tone::Sun);
}

/// Slides the list only as far as it takes to show the whole cell, which a tap may have caught at the edge.
void BringIntoView(ScrollView& list, Object& cell)
{
    // A gap's width short of the edge, which keeps its selection mark clear of it.
    const float edge = (kCellSize.x / 2 + kCellGap) / list.viewRect().size().x;
    // With a view 1060 wide, edge is (86 + 20) / 1060 = 0.1, so the cell's centre is kept between
    // 10% and 90% of the view. Between rightEdge and leftEdge nothing scrolls.
    const float at = list.normalizedPosition(kHorizontal);
    const Ref<Object> target(cell);
    // The further along the list, the later the cells that it shows.
    const float rightEdge = ScrollViewExtension::CalculateHorizontalNormalizedPos(list, target, 1 - edge);
    const float leftEdge = ScrollViewExtension::CalculateHorizontalNormalizedPos(list, target, edge);
    if (at < rightEdge)
        ScrollViewExtension::DoScrollHorizontalTo(list, target, 1 - edge, kSlideSeconds, false);
    else if (at > leftEdge)
        ScrollViewExtension::DoScrollHorizontalTo(list, target, edge, kSlideSeconds, false);
}

// The icon jumps to 1.5 times its size first, which gives the tween its start; it then springs
// back to 1 over 0.6 seconds.
void Celebrate(ButtonUseWeapon& bought, ScrollView& list)
{
    BringIntoView(list, bought.object());
    PlaySound("sounds/ui/purchase");
    Object& icon = bought.imageIcon->object();
    icon.SetLocalScale(kUnlockScale);
    tween::Scale(icon, 1.0f, kUnlockSeconds).SetEase(Ease::OutElastic).Unscaled();
}

}

ButtonUseWeaponManager& BuildWeaponBar(Object& parent, std::string name)
{
    // The tray is 256 - 14 = 242 high and sits 7 above the bottom, which leaves 7 free on either
    // side within kWeaponBarHeight. Its width comes from FillWidth, not from the 0 passed to Size.
    const auto tray = kit::Panel(parent, std::move(name))
                          .Size(0, kWeaponBarHeight - kTrayMargin)
                          .At(kit::Bottom, {0, kTrayMargin / 2})
                          .FillWidth(kTrayMargin);
    const auto list = kit::ScrollRow(tray, "list", kCellGap).Fill({.left = 10, .right = 10, .bottom = 12});

    auto& bar = tray.object().Add<ButtonUseWeaponManager>();
    bar.itemUiContainer = list.content();
    bar.itemUiTemplate = {"cell", BuildCell};
    // The handler keeps its own Ref to the scroll view, because `list` is a local that is gone by
    // the time a weapon is bought.
    bar.onBought.Add(bar,
                     [scroller = Ref<ScrollView>(list)](ButtonUseWeapon& bought) { Celebrate(bought, *scroller); });
    return bar;
}

}

/*
 * Builds the wardrobe scene, where coins buy body parts, accessories and maps. One manager object
 * carries the four components that hold the logic; the builders here fill those components' fields
 * with labels, locks, icons and models, and wire the buttons to their methods. The components are
 * therefore added before anything else is built. Taps reach them through captured references, so
 * they must outlive the buttons.
 */
#include "content/modes/prototype/char_select_scene.h"

#include "content/character/doll.h"
#include "content/kit/kit.h"
#include "content/modes/prototype/panels.h"
#include "content/modes/prototype/stage.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "modes/prototype/accessory_shop.h"
#include "modes/prototype/free_coin.h"
#include "modes/prototype/parts_shop.h"
#include "modes/prototype/tags.h"

namespace bonko {
namespace prototype {
namespace {

/// He stands in the top half, above the shop.
constexpr Shot kShot{7.4f, 1.9f, 21};
// The panel's full height in screen units; on a short screen it shrinks to fit the shop's area.
constexpr float kPanelHeight = 920;
/// How long "Purchase Success" stays up.
constexpr float kSuccessSeconds = 1.5f;
/// Of the screen above the banner.
constexpr float kShopShare = 0.53f;
// Handed to the shop in this order, as its pieceCount.
constexpr std::array kPartPrices{150, 200, 250};
/// As large as the longest caption of an offer can be, so that all of them read at one size.
constexpr float kOfferCaptionScale = 0.72f;

// The price goes both to the lock's badge and to the method that the button calls, so the sum
// shown and the sum passed on cannot differ.
struct Offer {
    std::string_view button;
    std::string_view caption;
    int price;
};

// The order is a contract: an entry's index also picks its method in BuildAccessoryRow and its
// slot in wardrobe.lock. Index 0 is the hat in all three.
constexpr std::array<Offer, kAccessoryCount> kAccessories{{{"buttonHat", "Hat", 100},
                                                           {"buttonGlasses", "Shades", 150},
                                                           {"buttonHeadset", "Headset", 200},
                                                           {"buttonBelt", "Belt", 120}}};
constexpr Offer kAsia{"buttonAsia", "Asia", 300};
constexpr Offer kFarm{"buttonFarm", "Farm", 400};

// Writes the new badge into `lock`, which is a field of the wardrobe, so that the wardrobe can
// reach the lock later. The badge sits in the button's content and moves and scales with it.
kit::ButtonView OfferButton(Object& row, const Offer& offer, Ref<Object>& lock, kit::Tone tone = kit::Tone::Sky)
{
    const auto button = kit::Button(row, std::string(offer.button), offer.caption, tone).Size(228, 150);
    kit::CapCaption(button, kOfferCaptionScale);
    lock = LockBadge(button.content(), "lock", offer.price);
    return button;
}

// The shop gets two labels from this row, the price on the card and the caption of the Buy button,
// and the three buttons call back into it.
void BuildPartsRow(Object& column, gameManage_charSelect& shop)
{
    const auto row = kit::Row(column, "parts", 24);
    OnTap(kit::IconButton(row, "buttonPrevious", "arrow_left").Size(130), shop, [&shop] { shop.previous(); });
    const auto card = kit::Card(row, "partCard").Size(300, 200);
    kit::Icon(card, "Image", "crown", 120).At(kit::Top, {0, 10});
    const auto price = kit::Counter(card, "price", "coin").Size(220, 70).At(kit::Bottom, {0, 10});
    shop.pieceText = price.label();
    OnTap(kit::IconButton(row, "buttonNext", "arrow_right").Size(130), shop, [&shop] { shop.next(); });
    const auto buy = kit::Button(row, "buttonBuy", "Buy").Size(260, 150);
    shop.btnBuyText = buy.label();
    OnTap(buy, shop, [&shop] { shop.buy(); });
}

void BuildAccessoryRow(Object& column, CharacterSelect1& wardrobe)
{
    const auto row = kit::Row(column, "accessories", 16);
    // Must follow the order of kAccessories. If kAccessoryCount grows and this list does not, the
    // code still compiles, but the missing entry is a null pointer and tapping its button would
    // call through it.
    const std::array<void (CharacterSelect1::*)(int), kAccessoryCount> buyOrWear{
        &CharacterSelect1::hat, &CharacterSelect1::glasses, &CharacterSelect1::headset, &CharacterSelect1::belt};
    for (size_t index = 0; index < kAccessories.size(); ++index) {
        const Offer& offer = kAccessories[index];
        const auto button = OfferButton(row, offer, wardrobe.lock[index]);
        // The method pointer and the price are copied into the callback, because buyOrWear is a
        // local array that is gone by the time of a tap.
        OnTap(button, wardrobe, [&wardrobe, call = buyOrWear[index], price = offer.price] { (wardrobe.*call)(price); });
    }
}

// The beach has no price and no lock, so it is a plain button rather than an Offer; its caption is
// capped by hand to read at the same size as the others.
void BuildMapRow(Object& column, CharacterSelect1& wardrobe)
{
    const auto row = kit::Row(column, "maps", 16);
    const auto beach = kit::Button(row, "buttonBeach", "Beach", kit::Tone::Sun).Size(228, 150);
    kit::CapCaption(beach, kOfferCaptionScale);
    OnTap(beach, wardrobe, [&wardrobe] { wardrobe.beach(); });
    OnTap(OfferButton(row, kAsia, wardrobe.LockAsia, kit::Tone::Sun), wardrobe,
          [&wardrobe] { wardrobe.asia(kAsia.price); });
    OnTap(OfferButton(row, kFarm, wardrobe.LockFarm, kit::Tone::Sun), wardrobe,
          [&wardrobe] { wardrobe.farm(kFarm.price); });
}

void BuildNotices(Object& hud, gameManage_charSelect& shop, CharacterSelect1& wardrobe)
{
    shop.noMoneyUI = Notice(hud, "noMoneyUI", "Not enough coins", "Play a round to earn more, or take free coins.");
    wardrobe.notEnoughCoin = Notice(hud, "notEnoughCoin", "Not enough coins", "Take free coins at the top.");
    const auto playMore = Notice(hud, "notenoughcoinPlayGame", "Not enough coins", "Play to earn more coins!");
    // The wardrobe gets the whole notice, to show or hide, and separately the line of text inside
    // its panel, which starts out empty.
    wardrobe.notenoughcoinPlayGame = playMore;
    wardrobe.texttimebtwAds = kit::Body(playMore.Part("panel"), "texttimebtwAds", "").At(kit::Bottom, {0, 40});
}

// `balance` is the label that the shop and the wardrobe also hold, so coins gained here appear in
// the same counter.
void BuildFreeCoins(Object& hud, freeCoin& coins, const Ref<Label>& balance)
{
    const auto button =
        kit::Button(hud, "buttonFreeCoin", "+100", kit::Tone::Sun, "coins").Size(250, 120).At(kit::TopLeft, {370, 32});
    coins.freeCoinBtn = {button};
    coins.freeCoinText = {button.label()};
    coins.coinText = {balance};
}

void BuildHud(Scene& scene, Object& manager, CharacterSelect1& wardrobe, freeCoin& coins)
{
    // Both were added in BuildCharSelectScene; Require relies on that.
    auto& shop = manager.Require<gameManage_charSelect>();
    auto& chooser = manager.Require<CharacterSelect>();
    const auto hud = kit::Hud(scene.Create("hud"));
    // One counter serves the shop and the wardrobe. It has to exist before BuildFreeCoins, which
    // is passed the same label.
    shop.coinText = wardrobe.cointxt = BalanceCounter(hud);
    BuildFreeCoins(hud, coins, shop.coinText);
    kit::Title(hud, "title", "Wardrobe", 80).At(kit::TopRight, {kit::kMargin + 10, 50});
    const auto characters = kit::Row(hud, "characters", 16).At(kit::TopRight, {kit::kMargin, 170});
    OnTap(kit::Button(characters, "buttonCharacter1", "Bonko", kit::Tone::Sky).Size(200, 120), chooser,
          [&chooser] { chooser.selectCharacter1(); });
    OnTap(kit::Button(characters, "buttonCharacter2", "Pal", kit::Tone::Grape).Size(200, 120), chooser,
          [&chooser] { chooser.selectCharacter2(); });

    // The lower half, so that he stays in sight above it on a short screen.
    const auto area = kit::Box(hud, "shopArea").Fill({.bottom = kit::kBannerHeight});
    // Lowers the top edge from the full height to the shop's share, after Fill has set the bottom
    // edge above the banner.
    area.rect().SetAnchorMax({1, kShopShare});
    const auto panel = kit::Panel(area, "shop").Size(1040, kPanelHeight).At(kit::Bottom).ShrinkToFit();
    const auto column = kit::Column(panel, "column", 56).At(kit::Center, {0, 0});
    BuildPartsRow(column, shop);
    BuildAccessoryRow(column, wardrobe);
    BuildMapRow(column, wardrobe);
    OnTap(kit::Button(column, "buttonPlay", "Play", kit::Tone::Mint, "play").Size(520, 140), chooser,
          [&chooser] { chooser.loadscene(); });

    // A HUD of its own on the popup layer, so that the notices show over the shop's panel.
    const auto notices = kit::Hud(scene.Create("notices"), kit::Layer::Popup);
    // Starts hidden and empty. HideAfter takes it down again, so whoever shows it needs no timer.
    shop.succesText = kit::Title(notices, "succesText", "", 70).At(kit::Top, {0, 300}).Hidden();
    kit::HideAfter(shop.succesText->object(), kSuccessSeconds);
    BuildNotices(notices, shop, wardrobe);
}

// Fills the fields that hold models, icons and prices; BuildHud fills those that hold labels,
// locks and notices. The body is attached first, since the animation and the clothes both work on
// it.
void BuildCharacter(Scene& scene, gameManage_charSelect& shop, CharacterSelect1& wardrobe)
{
    Object& doll = scene.Create("character");
    doll.SetEulerAngles({0, 180, 0});
    AttachBonko(doll);
    AnimateDoll(doll).Play("idle");
    const Dressed dressed = Dress(doll);
    shop.partsObj = dressed.parts;
    // The copy neither grows nor checks its target, so wardrobe.accessory must have room for every
    // element of dressed.accessories.
    std::ranges::copy(dressed.accessories, wardrobe.accessory.begin());
    for (const std::string_view icon : PartIcons())
        shop.partsIcon.push_back(kit::LoadSprite(icon));
    // Despite its name, pieceCount receives prices here: 150, 200 and 250.
    shop.pieceCount.assign(kPartPrices.begin(), kPartPrices.end());
}

}
}

void BuildCharSelectScene(Scene& scene)
{
    using namespace prototype;
    Object& manager = scene.Create("gameManage");
    manager.tag = std::string(kGameManageTag);
    auto& shop = manager.Add<gameManage_charSelect>();
    manager.Add<CharacterSelect>();
    auto& coins = manager.Add<freeCoin>();
    // BuildCharacter and BuildHud below take references to these components or look them up on the
    // manager, so a component added later than this would not be found.
    auto& wardrobe = manager.Add<CharacterSelect1>();

    const Maps maps = BuildStage(scene, kShot);
    // The wardrobe gets the three map objects that the stage has built; the buttons in BuildMapRow
    // act on them through it.
    wardrobe.Beach = maps.beach;
    wardrobe.Asia = maps.asia;
    wardrobe.Farm = maps.farm;
    BuildCharacter(scene, shop, wardrobe);
    BuildHud(scene, manager, wardrobe, coins);
}

}

/*
 * Builds a pager with a header button, a page and a dot for each tab, and fills the pages with
 * working widgets. BuildWidgetSamples lays out the header and the pager first, then AddTab makes
 * each page and a Build function fills it. Widgets are wired by assigning references to the fields
 * of components, so what a field points at is created before the assignment. The dots and the
 * swiping come last and hang on the same TabView as the tabs.
 */
#include "content/ui/widget_samples.h"

#include "content/kit/kit.h"
#include "content/kit/sticks.h"
#include "data/samples/test_money_displayer.h"
#include "engine/core/scene.h"
#include "engine/gui/mask.h"
#include "game/popups/popup_ask_revive_manager.h"
#include "game/popups/result_popups.h"
#include "ui/input/samples/test_input_system.h"
#include "ui/tabs/samples/test_tab_system.h"
#include "ui/tabs/scroll_view_adapter.h"
#include "ui/tabs/tab_interactives.h"
#include "ui/tabs/tab_looks.h"
#include "ui/tabs/tab_motors.h"
#include "ui/widgets/button_effects.h"
#include "ui/widgets/display_star.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/item_icon_and_text.h"
#include "ui/widgets/samples/test_emission_and_fly_effect.h"

namespace bonko {

namespace {

using kit::Tone;

constexpr float kPageWidth = 1080;
// With cells 150 high and gaps of 16, this many rows come to about 1.66 million units, far more
// than could be on screen at once.
constexpr int kListRows = 10'000;
// The sprites are numbered from food_1 to food_10, so this must not exceed the number of sprites
// that exist.
constexpr int kFoodCount = 10;
constexpr int kStarCount = 5;

// Serves both the win and the lose popup with the same sample numbers. The fields and callbacks
// are set before Open, so the popup never opens without them.
void ShowResult(Ref<ResultPopup> popup)
{
    popup->score = 42;
    popup->highScore = 128;
    popup->coin = 420;
    popup->returnToHome_Once = popup->replay_Once = [popup] { popup->window->Close(); };
    popup->window->Open();
}

void AskRevive()
{
    const Ref<PopupAskReviveManager> popup = PopupAskReviveManager::GetWindow();
    // Both answers get the same callback, so either one just closes the popup.
    popup->revive = popup->noRevive = [popup] { popup->window->Close(); };
    popup->window->Open();
}

void BuildRewardsPage(Object& page)
{
    const auto wallet = kit::Row(page, "wallet").At(kit::Top, {0, 30});
    const auto column = kit::Column(page).At(kit::Center, {0, -40});

    auto& pay = page.Add<MoneyDisplayerSystem::Demo::TestMoneyDisplayer>();
    pay.coinDisplayer = kit::CoinCounter(wallet);
    pay.button = kit::Button(column, "buttonCoins", "+50", Tone::Sun, "coin");
    pay.button->object().Add<ShakeButtonEffect>().shakeTransform = pay.button->object();

    auto& burst = page.Add<EmissionAndFlyEffectSystem::Demo::TestEmissionAndFlyEffect>();
    burst.effect = kit::GemBurst(page);
    // The gems fly to the icon of the counter in the wallet row, so that row has to exist before
    // this line.
    burst.destination = kit::GemCounter(wallet).icon();
    burst.button = kit::Button(column, "buttonBurst", "Burst", Tone::Grape, "gem");

    kit::Button(column, "buttonWin", "Win")->onClick.Add(page, [] { ShowResult(PopupWinManager::GetWindow()); });
    kit::Button(column, "buttonLose", "Lose", Tone::Coral)->onClick.Add(page, [] {
        ShowResult(PopupLoseManager::GetWindow());
    });
    kit::Button(column, "buttonAskRevive", "Revive", Tone::Sky)->onClick.Add(page, AskRevive);
}

// Makes the empty shell of a cell: the icon has no sprite and the label no text until FillListCell
// sets them. ItemIconAndText sits on the cell itself because FillListCell looks for it there.
void BuildListCell(Object& cell)
{
    const auto card = kit::Card(cell, "card").Fill();
    auto& item = cell.Add<ItemIconAndText>();
    item.imageIcon = kit::Icon(card, "icon", {}, 110).At(kit::Left, {36, 0});
    item.txtText = kit::Heading(card, "label", "").At(kit::Left, {190, 0});
}

// Sets both the icon and the text on every call, since a recycled cell still shows its previous
// row. Index 0 gives food_1 and "Snack 1", index 9 gives food_10 and "Snack 10", and index 10
// starts over with food_1 but reads "Snack 11".
void FillListCell(Object& cell, int index)
{
    auto& item = cell.Require<ItemIconAndText>();
    item.SetIcon(kit::LoadSprite(fmt::format("food_{}", index % kFoodCount + 1)));
    item.SetText(fmt::format("Snack {}", index + 1));
}

/// The rows are counted from the view's height, which is known only once the screen is laid out.
class ListFiller : public Component {
    void OnFirstFrame() override
    {
        // The adapter must be on this same object, and it learns the number of rows before it is
        // told to fill them.
        auto& adapter = object().Require<ScrollViewAdapter>();
        adapter.SetTotalCell(kListRows);
        adapter.UpdateCellValueAllRow();
    }
};

void BuildListPage(Object& page)
{
    // The page is 1080 wide, so margins of 140 on both sides leave 800, exactly the cell width set
    // below. Change them together.
    Object& list = kit::Box(page, "snacks").Fill({.left = 140, .right = 140});
    list.Add<TapArea>();
    list.Add<Mask>();
    auto& adapter = list.Add<ScrollViewAdapter>();
    adapter.m_scrollRect = list.Add<ScrollView>();
    adapter.m_scrollRect->content = kit::Box(list, "content");
    adapter.m_cellTemplate = Prefab<>("cell", BuildListCell);
    adapter.m_columnCount = 1;
    adapter.m_cellSize = {800, 150};
    adapter.m_spacing = {0, 16};
    adapter.m_SetCellValue.Add(list, FillListCell);
    list.Add<ListFiller>();
}

void BuildRating(Object& page)
{
    const auto starRow = kit::Row(page, "stars").At(kit::Top, {0, 30});
    auto& stars = starRow.object().Add<DisplayStarUseChild>();
    // The order matters: the empty star is level 0 and the filled one level 1.
    stars.m_spriteLevels = {kit::LoadSprite("star_empty"), kit::LoadSprite("star")};

    Object& choices = kit::Row(page, "choices").At(kit::Top, {0, 200});
    auto& group = choices.Add<GroupButton>();
    // Sibling indexes start at 0, so the third choice has index 2 and sets 3 stars. This holds
    // only while the row contains nothing but the choices, in order.
    group.m_event.m_OnSelected.Add(
        stars, [&stars](ElementButton& choice) { stars.SetStar(choice.object().siblingIndex() + 1); });

    // One loop makes a star and its choice together, so the two rows always have the same length.
    for (int number = 1; number <= kStarCount; ++number) {
        stars.m_listStarImage.push_back(kit::Icon(starRow, "star", "star_empty", 132));
        const auto face = kit::Picture(choices, fmt::format("choice_{}", number), "kit/button_cream").Size(132);
        face->raycastTarget = true;
        kit::Heading(face, "label", std::to_string(number), 64).Fill({.bottom = 10});
        face.object().Add<ButtonClickEffect_Scale>().clickSfx = LoadSound("sounds/ui/click");
        auto& choice = face.object().Add<ElementButton>();
        choice.transition = Control::Transition::SpriteSwap;
        choice.sprites.selected = choice.sprites.pressed = kit::LoadSprite("kit/button_sun");
    }
    // Index 2 is the choice labelled 3. It can be looked up only after the loop has made it, and
    // kStarCount must stay at least 3.
    group.m_selectOnStart = choices.child(2).Get<ElementButton>();
}

/// Keeps drags on its object from swiping the pages behind it.
class DragCatcher : public Component, public DragHandler {
    // The body is empty because receiving the drag is the whole effect; nothing needs to be done
    // with the event.
    void OnDrag(const PointerEvent&) override {}
};

void BuildInputPage(Object& page)
{
    BuildRating(page);
    // The choices start at 200 and are 132 high, so they end at 332, and this area begins below
    // them at 390.
    const auto lower = kit::Box(page, "lower").Fill({.left = 60, .top = 390, .right = 60});

    // The area is 1080 - 120 = 960 wide. An inset of 494 leaves 466 for the pad, and the same
    // inset from the left leaves 466 for the joystick field, with a gap of 28 between them.
    const auto pad = kit::Card(lower, "touchPad").Fill({.right = 494});
    pad->raycastTarget = true;
    pad.object().Add<Mask>();
    pad.object().Add<DragCatcher>();
    auto& demo = pad.object().Add<TestInputSystem>();
    demo.touchPad = pad.object().Add<TouchPad>();
    demo.testMove = kit::Icon(pad, "testMove", "food_2", 200);

    kit::FloatingJoystick(kit::Picture(lower, "field", "kit/rounded").Fill({.left = 494}).Tint(ColorOf(Tone::Mint)));
}

/// Gives its page.
Object& AddTab(TabView& tabs, Object& header, Object& pages, const std::string& id)
{
    // The id names the button and the page, labels the button and is the key under which the tab
    // is later opened. The order of the AddTab calls is the order of the buttons, the pages and
    // the tab list.
    Object& button = kit::Pressable(header, "buttonTab" + id).Size(320, 128);
    const auto face = kit::Picture(button.Descendant("content"), "face", "kit/button_cream").Fill();
    kit::Title(face, "label", id, 58).Fill({.bottom = 10});
    auto& look = button.Add<TabButtonChangeSprite>();
    look.imageBackground = face;
    look.normalSprite = kit::LoadSprite("kit/button_grey");
    look.selectedSprite = kit::LoadSprite("kit/button_sky");

    // The width is fixed to one page of the pager, while the height of 0 grows to whatever the row
    // offers.
    Object& page = kit::Box(pages, "page" + id).Size(kPageWidth, 0).Grow({0, 1});
    page.Add<TabContentDoNothing>();
    tabs.listTabData.emplace_back(id, button, page);
    return page;
}

void AddDots(TabView& tabs, Object& hud)
{
    auto& dots = tabs.object().Add<TabMotorDotSimple>();
    dots.normalDotContainer = kit::Row(hud, "dots").At(kit::Bottom, {0, 34});
    dots.selectedDot = kit::Picture(hud, "selectedDot", "kit/dot").Size(44);
    // A template rather than an object, so that one plain dot can be made for each tab.
    dots.normalDotTemplate = Prefab<>("dot", [](Object& dot) {
        RectOf(dot).SetSize(Vec2(28));
        kit::Picture(dot, "disc", "kit/disc").Fill().Tint(ColorOf(Tone::Grey));
    });
    tabs.listTabMotor.emplace_back(dots);
}

void AddSwiping(TabView& tabs, ScrollView& pager)
{
    auto& motor = tabs.object().Add<TabMotorScrollViewSimple>();
    auto& swipe = tabs.object().Add<TabInteractiveScrollViewSimple>();
    // The motor and the swipe input must share one scroll view, or a swipe would move something
    // other than what the tabs follow.
    motor.scrollRect = swipe.scrollRect = pager;
    tabs.listTabMotor.emplace_back(motor);
    tabs.tabInteractive = swipe;
}

}

void BuildWidgetSamples(Scene& scene)
{
    Object& root = scene.Create("samples");
    kit::Picture(kit::FullScreen(root), "background").Fill().Tint(ColorOf(Tone::Cream));
    const auto hud = kit::SafeContent(root);
    // Three buttons of 320 with two gaps of 16 take 992, which fits the page width of 1080.
    const auto header = kit::Row(hud, "header", 16).At(kit::Top, {0, kit::kMargin});
    const auto pager = kit::ScrollRow(hud, "pager", 0).Fill({.top = 180, .bottom = 100});
    const auto pages = pager.Part<RowLayout>("content");
    // Without padding or spacing the pages start at exact multiples of their width: 0, 1080 and
    // 2160.
    pages->padding = {};

    auto& tabs = root.Add<TabView>();
    BuildRewardsPage(AddTab(tabs, header, pages, "Rewards"));
    BuildListPage(AddTab(tabs, header, pages, "List"));
    BuildInputPage(AddTab(tabs, header, pages, "Input"));
    // This must match an id given to AddTab above, as must tabPathWantOpen below.
    tabs.firstAction.openTab = "Rewards";
    AddDots(tabs, hud);
    AddSwiping(tabs, *pager);

    auto& demo = root.Add<TestTabSystem>();
    demo.tabView = tabs;
    demo.scrollRect = pager;
    demo.tabPathWantOpen = "Input";
}

}

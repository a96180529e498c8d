/*
 * Lays out the kit's widgets on one screen and supplies the builder of a sample popup.
 * BuildKitGallery sets up the background and the top bar, then fills a single column with rows of
 * buttons followed by rows of displays. OnClick ties buttons to their actions, which show toasts,
 * open windows or reload the scene; several buttons are there only to be looked at and have no
 * action.
 */
#include "content/ui/kit_gallery.h"

#include "content/kit/kit.h"
#include "engine/core/scene.h"
#include "game/popups/popup_setting_manager.h"
#include "ui/scenes/scene_transitioner.h"
#include "ui/window/samples/window_demo.h"
#include "ui/window/toasts/toast_fly_up.h"
#include "ui/window/toasts/toast_multiple.h"
#include "ui/window/toasts/toast_single.h"
#include "ui/window/window_manager.h"

namespace bonko {

namespace {

using kit::Tone;

// BuildSamplePopup uses the names food_1 to food_10 for its showcases, so raising this needs a
// matching picture for each new number.
constexpr int kFoodCount = 10;

// The button is passed as the listener's owner as well as being the source of the click.
void OnClick(kit::ButtonView button, std::function<void()> action)
{
    button->onClick.Add(*button, std::move(action));
}

void BuildSamplePopup(Object& root)
{
    const auto popup = kit::Popup(root, "Hello");
    // Three columns of 260 take 780 of the 840 width, which leaves 60 for gaps. Ten foods need
    // four rows, and 4 * 392 = 1568 is more than the height of 980, so the list has something to
    // scroll.
    const auto shelf = kit::ScrollGrid(popup.content, "shelf", 3, {260, 392}).Size(840, 980);
    for (int number = 1; number <= kFoodCount; ++number) {
        const std::string food = fmt::format("food_{}", number);
        const auto card = kit::Card(shelf.content(), food);
        kit::Showcase(card, "showcase", food).At(kit::Top, {0, 36});
        // Prices follow the number: food_1 costs 10 and food_10 costs 100.
        const auto price = kit::PriceButton(card, "buttonBuy", std::to_string(number * 10)).At(kit::Bottom, {0, 22});
        OnClick(price, [] { ToastMultiple::Show("These are only for show"); });
    }
}

void BuildButtons(Object& page)
{
    const auto offers = kit::Row(page);
    OnClick(kit::Button(offers, "buttonPopup", "Popup"), [] { WindowManager::OpenWindow("Hello"); });
    OnClick(kit::AdButton(offers, "buttonAd", "Get x2"),
            [] { ToastMultiple::Show("Ads not available now, please try again later"); });

    const auto others = kit::Row(page);
    // The scene's name is read while the page is built and stored in the handler, so the click
    // does not need `page`.
    OnClick(kit::Button(others, "buttonReload", "Reload", Tone::Sky, "replay"),
            [scene = page.scene().name] { SceneTransitioner::Default().LoadSceneAsync(scene); });
    // Gets no action; it shows how a button looks when it cannot be pressed.
    kit::Button(others, "buttonLocked", "Locked", Tone::Coral, "lock")->SetInteractable(false);

    const auto icons = kit::Row(page);
    kit::RoundButton(icons, "buttonPrevious", "arrow_left");
    kit::IconButton(icons, "buttonMic", "mic_on", Tone::Grape);
    kit::RedDot(kit::IconButton(icons, "buttonMissions", "missions", Tone::Sun).content());
    const auto price = kit::PriceButton(icons, "buttonPrice", "250", "gem");
    // The toast appears at the button that was pressed. Holding a reference is enough here,
    // because the target is the very object whose click runs the handler.
    OnClick(price, [&target = price.object()] { ToastFlyUp::Show("-250", target); });
    kit::IconButton(icons, "buttonHome", "home", Tone::Coral);
    kit::RoundButton(icons, "buttonNext", "arrow_right");
    OnClick(kit::LinkButton(page, "buttonNo", "No thanks"), [] { ToastSingle::Show("One at a time"); });
}

void BuildDisplays(Object& page)
{
    // Filled to about two thirds, so that both the bar and its empty part can be seen.
    kit::ProgressBar(page, "progressor").Size(940, 72)->SetProgress(0.66f);

    const auto inputs = kit::Row(page);
    kit::TextField(inputs, "textField", "Type here");
    kit::Switch(inputs, "switch");

    const auto rewards = kit::Row(page, "row", 60);
    // The calls nest from the inside out: the rays are made in the row first, and the trophy is
    // then placed within them. The badge and the hand below follow the same pattern.
    kit::Icon(kit::Rays(rewards, "rays", 260), "icon", "trophy", 150);
    kit::Badge(kit::Showcase(rewards, "showcase", "food_1"), "badge", "3").At(kit::TopRight);
    kit::HintHand(kit::Picture(rewards, "plate", "kit/plate").Size(300, 220).Tint(kit::ColorOf(Tone::Sky)), "hint",
                  {120, 0})
        .At(kit::Center, {-70, 50});

    kit::Paragraph(page, "paragraph", "Running text wraps at its width and takes as many lines as it needs.");
}

}

void BuildKitGallery(Scene& scene)
{
    Object& root = scene.Create("gallery");
    root.Add<WindowDemo>();
    kit::Picture(kit::FullScreen(root), "background").Fill().Tint(kit::ColorOf(Tone::Cream));
    const auto hud = kit::SafeContent(root);

    const auto wallet = kit::Row(hud, "wallet").At(kit::TopLeft, {36, 50});
    kit::Counter(wallet, "coins", "coin", "1.2K");
    kit::Counter(wallet, "gems", "gem", "20");
    OnClick(kit::IconButton(hud, "buttonSettings", "settings").At(kit::TopRight, Vec2(kit::kMargin)),
            [] { WindowManager::OpenWindow(PopupSettingManager::kWindowName); });

    // The room begins 160 below the top, which keeps the page clear of the wallet and the settings
    // button. The column is then shrunk to fit the room, so adding rows makes everything in it
    // smaller.
    const auto page = kit::Column(kit::Box(hud, "room").Fill({.top = 160}), "page").ShrinkToFit(kit::kMargin);
    BuildButtons(page);
    BuildDisplays(page);
}

void RegisterSamplePopup()
{
    WindowManager::RegisterWindowPrefab("hello", BuildSamplePopup);
}

}

/*
 * Builds three popups from kit parts and hands each one's window, labels and buttons to a manager
 * component on the same root. Winning and losing share one builder and differ in manager type,
 * title and mood, while the offer to revive has a layout of its own. `WindowManager` gets a
 * function for each popup under the manager's `kWindowName`, and that function adds the manager to
 * whatever root it is given.
 */
#include "content/popups/result_popups.h"

#include "content/character/saved_bonko_picture.h"
#include "content/kit/kit.h"
#include "content/kit/results.h"
#include "game/popups/popup_ask_revive_manager.h"
#include "game/popups/result_popups.h"
#include "ui/window/window_manager.h"

namespace bonko {

namespace {

/// Pops in, and then throbs for attention.
kit::ButtonView Offer(Object& actions, std::string name, std::string_view text)
{
    // The slot pulses while the button inside it pops in, so the two animations each have an
    // object to themselves.
    const auto slot = kit::Box(actions, "offer").Size(620, 168).At(kit::Top, {0, 8});
    kit::Animate(slot, {.pulse = 0.03f, .seconds = 1.1f});
    const auto button = kit::AdButton(slot, std::move(name), text).Fill();
    kit::PopIn(button);
    return button;
}

/// The kit's way out, which pops in that many seconds after it is shown.
kit::ButtonView PoppingWayOut(Object& actions, std::string name, kit::Way way, float delaySeconds)
{
    const auto button = kit::WayOut(actions, std::move(name), way);
    kit::PopIn(button, delaySeconds);
    return button;
}

// Builds onto the object that already holds `result`, so the caller adds the manager first.
void BuildResult(ResultPopup& result, std::string_view title, kit::Mood mood)
{
    const auto popup = kit::ResultPopup(result.object(), title, mood);
    AttachSavedBonkoPicture(*popup.mascot, kit::MascotPicture(mood));
    result.window = popup.window;
    // The score has a card to itself, with a size of its own and no icon. The best score and the
    // reward share the row below.
    result.textScore =
        kit::StatCard(popup.content, "score", "Score", {}, {744, 290}).label().Tint(ColorOf(kit::Tone::Sun));
    const auto row = kit::Row(popup.content);
    result.textHighScore = kit::StatCard(row, "highScore", "Best", "trophy").label();
    result.textCoinReward = kit::StatCard(row, "coinReward", "Reward", "coin").label();
    result.coinEmissionAndFlyEffectUI = kit::CoinBurst(result.object());

    result.buttonMultiReward = Offer(popup.actions, "buttonMultiReward", "Get x2");
    // Home starts to pop in at once and Replay 0.08 seconds later, so that they arrive one after
    // the other.
    result.buttonHome = PoppingWayOut(popup.actions, "buttonHome", kit::Way::Home, 0);
    result.buttonReplay = PoppingWayOut(popup.actions, "buttonReplay", kit::Way::Replay, 0.08f);
}

void BuildAskRevive(Object& root)
{
    const auto popup = kit::ResultPopup(root, "Keep going?", kit::Mood::Hope, {.actionsHeight = 310});
    AttachSavedBonkoPicture(*popup.mascot, kit::MascotPicture(kit::Mood::Hope));
    const auto showcase = kit::Showcase(popup.content, "life", "heart", 300);
    kit::Animate(showcase.icon().Size(220), {.pulse = 0.08f, .seconds = 0.8f});
    kit::Title(showcase, "gain", "+1", 110).At(kit::BottomRight, {-50, -10});
    kit::Paragraph(popup.content, "text", "Watch an ad to carry on\nand keep your score!", 720, 50);

    auto& ask = root.Add<PopupAskReviveManager>();
    ask.window = popup.window;
    ask.buttonRevive = Offer(popup.actions, "buttonRevive", "Revive");
    // The offer takes 8 + 168 = 176 units from the top of the actions, which leaves 134 of their
    // 310 for this link at the bottom.
    const auto no = kit::LinkButton(popup.actions, "buttonNo", "No thanks").At(kit::Bottom);
    no.label().Tint(ColorOf(kit::Tone::Cream))->EditStyle().size = 62;
    ask.buttonNo = no;
}

}

void RegisterResultPopups()
{
    // A prefab builder takes only the root, so the lambda supplies the manager type, title and
    // mood that `BuildResult` needs.
    WindowManager::RegisterWindowPrefab(PopupWinManager::kWindowName, [](Object& root) {
        BuildResult(root.Add<PopupWinManager>(), "You win!", kit::Mood::Win);
    });
    WindowManager::RegisterWindowPrefab(PopupLoseManager::kWindowName, [](Object& root) {
        BuildResult(root.Add<PopupLoseManager>(), "Nice try!", kit::Mood::Lose);
    });
    WindowManager::RegisterWindowPrefab(PopupAskReviveManager::kWindowName, BuildAskRevive);
}

}

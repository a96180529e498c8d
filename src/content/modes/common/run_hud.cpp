#include "content/modes/common/run_hud.h"

#include "content/kit/kit.h"
#include "modes/common/endless_run_mode.h"
#include "ui/widgets/safe_area.h"

namespace bonko {
namespace {

/// Above the banner and the hand, clear of the character in the middle.
constexpr float kTapLineHeight = 420;

void BuildLobby(Object& safeArea, EndlessRunMode& mode, const RunHudText& text)
{
    const auto lobby = kit::Box(safeArea, "lobbyUI").Fill({.bottom = kit::kBannerHeight});
    mode.lobbyUI = lobby;
    const auto panel = kit::Column(lobby, "titlePanel", 12).At(kit::Top, {0, 230});
    kit::Animate(kit::Title(panel, "title", text.title, 120), {.sway = 2, .seconds = 3});
    mode.textBest = kit::Badge(panel, "textBest", "").Size(300, 84).label();
    kit::Title(lobby, "hint", text.hint, 60).At(kit::Bottom, {0, kTapLineHeight - 110});
    kit::HintHand(lobby, "hand", text.handTravel).At(kit::Bottom, {0, 120});
}

}

void BuildRunHud(EndlessRunMode& mode, const RunHudText& text)
{
    Object& safeArea = kit::Box(kit::FullScreen(mode.object().AddChild("UI")), "Safe Area").Fill();
    safeArea.Add<SafeArea>();
    mode.textScore = kit::Title(safeArea, "textScore", "0", 150).At(kit::Top, {0, 60});
    BuildLobby(safeArea, mode, text);
    const auto tap = kit::Title(safeArea, "tapToStartUI", "Tap to start", 76).At(kit::Bottom, {0, kTapLineHeight});
    kit::Animate(tap, {.pulse = 0.06f, .seconds = 1.2f});
    mode.tapToStartUI = tap;
    mode.startSfx = LoadSound("sounds/ui/go");
}

}

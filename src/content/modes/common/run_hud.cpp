#include "content/modes/common/run_hud.h"

#include "content/kit/kit.h"
#include "modes/common/endless_run_mode.h"
#include "ui/widgets/safe_area.h"

namespace bonko {
namespace {

/// Low lines: above the banner and the hand, clear of a character in the middle.
constexpr float kTapLineHeight = 540;
/// The controls, a line under the call to start.
constexpr float kHintDrop = 104;
/// Under the low lines, the hint hand's fingertip: high enough that the hand which hangs from it clears the banner.
constexpr float kHandUnderLines = 240;
/// Lines at the foot, under a character low on the screen: over the road ahead they would hide what comes, and over
/// the far end of it they read poorly. The controls stand just above the banner.
constexpr float kFootHint = 12;
/// Over the character, with the hand that hangs from the fingertip clear of the call to start.
constexpr float kHandOverCharacter = 400;

/// How high the call to start (in the whole safe area), the controls and the hand's fingertip (in the lobby over the
/// banner) stand.
struct Lines {
    float tapOffset, hintOffset, handOffset;
};

Lines LinesFor(const RunHudText& text)
{
    if (text.linesAtFoot)
        return {kit::kBannerHeight + kFootHint + kHintDrop, kFootHint, kHandOverCharacter};
    return {kTapLineHeight, kTapLineHeight - kHintDrop - kit::kBannerHeight, kHandUnderLines};
}

/// Stands the call to start, each time it shows: with the lobby's lines while the lobby shows, else by itself.
class TapLinePlace : public Component {
public:
    Ref<Object> lobby;
    Vec2 lobbyAnchor{0}, lobbyPosition{0};
    /// The share of the screen's height from its foot for its middle, by itself.
    float aloneHeight = 0;

private:
    void OnEnable() override
    {
        RectTransform& rect = RectOf(object());
        const bool withLobby = lobby && lobby->activeSelf();
        const Vec2 anchor = withLobby ? lobbyAnchor : Vec2(0.5f, aloneHeight);
        rect.SetAnchors(anchor, anchor);
        rect.SetAnchoredPosition(withLobby ? lobbyPosition : rect.size() * (rect.pivot() - Vec2(0.5f)));
    }
};

void PlaceTapLineAfterRevive(RectTransform& line, const EndlessRunMode& mode, float height)
{
    auto& place = line.object().Add<TapLinePlace>();
    place.lobby = mode.lobbyUI;
    place.lobbyAnchor = line.anchorMin();
    place.lobbyPosition = line.anchoredPosition();
    place.aloneHeight = height;
}

void BuildLobby(Object& safeArea, EndlessRunMode& mode, const RunHudText& text)
{
    const auto lobby = kit::AboveBanner(safeArea, "lobbyUI");
    mode.lobbyUI = lobby;
    const auto panel = kit::Column(lobby, "titlePanel", 12).At(kit::Top, {0, 230});
    kit::Animate(kit::Title(panel, "title", text.title, 120), {.sway = 2, .seconds = 3});
    mode.textBest = kit::Badge(panel, "textBest", "").Size(300, 84).label();
    const Lines lines = LinesFor(text);
    kit::Title(lobby, "hint", text.hint, 60).At(kit::Bottom, {0, lines.hintOffset});
    kit::HintHand(lobby, "hand", text.handTravel).At(kit::Bottom, {0, lines.handOffset});
}

}

void BuildRunHud(EndlessRunMode& mode, const RunHudText& text)
{
    Object& safeArea = kit::Box(kit::FullScreen(mode.object().AddChild("UI")), "Safe Area").Fill();
    safeArea.Add<SafeArea>();
    mode.textScore = kit::Title(safeArea, "textScore", "0", 150).At(kit::Top, {0, 60});
    BuildLobby(safeArea, mode, text);
    const Lines lines = LinesFor(text);
    const auto tap = kit::Title(safeArea, "tapToStartUI", "Tap to start", 76).At(kit::Bottom, {0, lines.tapOffset});
    kit::Animate(tap, {.pulse = 0.06f, .seconds = 1.2f});
    if (text.tapLineAfterRevive)
        PlaceTapLineAfterRevive(tap.rect(), mode, *text.tapLineAfterRevive);
    mode.tapToStartUI = tap;
    mode.startSfx = LoadSound("sounds/ui/go");
}

}

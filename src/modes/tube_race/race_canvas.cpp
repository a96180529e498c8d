/*
 * Runs the opening of the race's interface: it fades the music in, sets up the start panel and
 * dismisses that panel on the first press on the race. The canvas puts itself in a global slot
 * when created, and the panel finds it there to read and change the game state. The music source
 * is also handed to the game-over panel, which stops it at the end.
 */
#include "modes/tube_race/race_canvas.h"

#include "base/global.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/gui/label.h"
#include "engine/tween/tween.h"
#include "game/levels/level_loaders.h"
#include "modes/tube_race/constants.h"
#include "modes/tube_race/hand_tutorial.h"
#include "modes/tube_race/race_press.h"
#include "modes/tube_race/result_screens.h"
#include "services/analytics/analytics_log_event_library.h"
#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_source_controller.h"

namespace bonko::TubeRace {
namespace {

constexpr float kMusicFadeSeconds = 2;
constexpr float kTapFadeSeconds = 0.25f;
constexpr float kBlinkAlpha = 0.5f;
constexpr float kBlinkSeconds = 0.35f;

struct TheCanvas {
    Ref<GameCanvasControl> instance;
};

void Hide(const Ref<Object>& object)
{
    if (object)
        object->SetActive(false);
}

}

Ref<GameCanvasControl> GameCanvasControl::Instance()
{
    return Global<TheCanvas>().instance;
}

void GameCanvasControl::OnCreate()
{
    // The slot holds one canvas, so one created later takes the place of an earlier one.
    Global<TheCanvas>().instance = this;
}

void GameCanvasControl::OnEnable()
{
    if (gameOverPanelControl)
        gameOverPanelControl->ResetPanel();
}

void GameCanvasControl::OnFirstFrame()
{
    AnalyticsLogEventLibrary::PlayTubeRace();
    if (!bgMusic)
        return;
    ascBgMusic = bonko::Play(bgMusic);
    if (!ascBgMusic)
        return;
    ascBgMusic->SetLoop(true);
    AudioSource& source = ascBgMusic->AudioSource();
    // Silence comes first, so that the tween has the whole range from 0 to 1 to raise over its two
    // seconds.
    source.SetVolume(0);
    tween::Volume(source, 1, kMusicFadeSeconds).SetEase(Ease::Linear);
    if (gameOverPanelControl)
        gameOverPanelControl->ascBgMusic = ascBgMusic;
}

void GameCanvasControl::OnUpdate()
{
    // Each press is passed on; GameStarted decides whether it still counts.
    if (PressedOnRace())
        OnTouched();
}

void GameCanvasControl::OnTouched()
{
    if (gameplayPanelControl)
        gameplayPanelControl->GameStarted();
}

void GameplayPanelControl::OnCreate()
{
    if (!useLevelNumber)
        HideLevel();
    if (!useProgressBar)
        Hide(progressBar);
    if (!useTapControlTutorial && tapToPlayText)
        tapToPlayText->object().SetActive(false);
}

void GameplayPanelControl::OnEnable()
{
    if (useLevelNumber && levelNumberText)
        levelNumberText->SetText(fmt::format("Level {}", TubeRaceDI::CurrentLevel()));
    if (useProgressBar && progressFillBar)
        progressFillBar->SetValue(0);
    // One tutorial at a time: the hand shows the drag only where the blinking line does not.
    if (useTapControlTutorial) {
        Constants::FadeInOutAnimation(tapToPlayText, kBlinkAlpha, kBlinkSeconds);
    } else if (useHandSliderTutorial && handTutorialControl) {
        handTutorialControl->object().SetActive(true);
        handTutorialControl->EnableHandAnimation();
    }
}

void GameplayPanelControl::GameStarted()
{
    const Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
    // The state leaves None on the first accepted press, so later presses stop here and do not
    // restart the fade.
    if (!canvas || canvas->gameState != GameState::None)
        return;
    canvas->gameState = GameState::LevelStarted;
    if (tapToPlayText) {
        // Tweens whose id is the label's object name are stopped first, so that none of them works
        // against the fade on the same alpha.
        tween::KillById(tapToPlayText->object().name);
        // The callback keeps its own reference and tests it, since the label may be gone when the
        // fade ends.
        tween::Alpha(tapToPlayText, 0, kTapFadeSeconds).OnComplete([text = tapToPlayText] {
            if (text)
                text->object().SetActive(false);
        });
    }
    if (handTutorialControl)
        handTutorialControl->DisablePanel();
}

void GameplayPanelControl::HideLevel()
{
    if (levelNumberText)
        levelNumberText->object().SetActive(false);
    Hide(levelBadge);
}

// Clears the start panel at once, without fades; the game-over panel calls it before showing
// itself.
void GameplayPanelControl::HidePanel()
{
    HideLevel();
    Hide(progressBar);
    if (tapToPlayText)
        tapToPlayText->object().SetActive(false);
    if (handTutorialControl)
        handTutorialControl->object().SetActive(false);
}

}

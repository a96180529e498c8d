#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "ui/scenes/transition_events.h"
#include "ui/window/window.h"

namespace bonko {
class Image;
class Label;
class Sprite;
struct SceneLoad;
}

namespace bonko::inline Vorlan::inline UI::inline ProgressSystem {
class Progressor;
}

namespace bonko::inline Vorlan::inline SceneTransitionerSystem {

/// Changes scene behind a full-screen window with a progress bar: `SceneTransitioner::Default().LoadSceneAsync(name)`.
/// It outlives scene loads, and is busy from the request until its window has closed.
class SceneTransitioner : public Component {
public:
    /// One that is not the default destroys itself after its transition.
    bool isDefault = false;
    Ref<Window> window;
    /// Optional.
    Ref<Progressor> progressor;
    Ref<Image> mainBackground;
    Ref<Label> textHint;
    /// The shortest load, in real seconds.
    float minDuration = 1;
    /// Shown while loading, and hidden while a loaded scene is held back.
    std::vector<Ref<Object>> listDeactiveWhenWaitSceneActivation;
    SceneTransitionerEvent instanceEvent;
    SceneTransitionerEventOnce instanceEventOnce;

    /// Built from the `SceneTransitionerSetting` on first use.
    static SceneTransitioner& Default();
    static bool HasDefault();
    /// Whether the default one's window is up, or still lifting, over the scene: a tap then lands on the cover.
    static bool IsCovering();
    static SharedTransitionEvent& Event();
    static SceneTransitionerEventOnce& EventOnce();

    /// Returns at once. Of several requests the newest wins; an unknown scene is logged and uncovers the old one.
    void LoadSceneAsync(std::string sceneName);
    /// With false, the screen stays covered and the scene waits for `SetAllowSceneActivation`.
    void LoadSceneAsync(std::string sceneName, bool allowSceneActivation);
    void SetAllowSceneActivation();

    /// These three last for one transition, so call them after `LoadSceneAsync`.
    void SetHint(std::string_view hint);
    void SetMainBackground(std::shared_ptr<Sprite> sprite);
    void SetMinDuration(float duration) { minDuration = duration; }

    void SetProgressUI(float progress);
    /// How far the bar appears to have got.
    float GetAnimateProgressUI() const;
    void ResetProgressor();
    void SetActiveListDeactiveWaitSceneActivation(bool value);

    void InitIfNot();

private:
    void OnCreate() override;
    void Begin(std::string sceneName, bool allowSceneActivation);
    void OnViewOpen();
    void OnViewOpened();
    void OnViewClosed();

    Routine Load(std::string sceneName, bool allowSceneActivation);
    Routine AwaitLoaded(std::shared_ptr<SceneLoad> operation, bool allowSceneActivation);
    Routine Release(std::shared_ptr<SceneLoad> operation);
    void ReportProgress(float progress);
    /// Closes the window, unless it has opened anew since that opening or a later load has begun behind it.
    void Uncover(int opening, int load);

    template <class Slot, class Value>
    void Raise(Slot SceneTransitionerEvent::*slot, Value value);

    /// The newest load, until it is released.
    std::shared_ptr<SceneLoad> m_asyncOperation;
    std::string m_sceneToLoad;
    bool m_allowSceneActivation = true;
    std::shared_ptr<Sprite> m_defaultMainBackground;
    float m_defaultMinDuration = 0;
    bool m_inited = false;
    float m_progressUI = 0;
    int openings = 0;
    /// Loads begun, of scenes that exist.
    int loads = 0;
};

/// Names the template of the default transitioner.
struct SceneTransitionerSetting {
    /// Where the template is looked for when there is no setting.
    static constexpr std::string_view kSampleFolder = "Vorlan/SceneTransitionerSample";

    Prefab<SceneTransitioner> m_default;

    /// None when there is no such asset.
    static std::shared_ptr<SceneTransitionerSetting> Instance();
};

}

/*
 * Covers the screen with a window, loads a scene behind it and uncovers it again. A request stores
 * the scene name and opens the window; once that is open, a routine loads the scene, reports
 * progress and waits for the bar and a minimum duration. It then closes the window, or leaves the
 * scene held until its activation is allowed. Counts of openings and loads tell a finishing
 * routine whether a newer request has taken over.
 */
#include "ui/scenes/scene_transitioner.h"

#include "engine/core/time.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "ui/persistent_singleton.h"
#include "ui/widgets/progressor.h"

namespace bonko::inline Vorlan::inline SceneTransitionerSystem {

namespace {

/// What a load reports once it waits only for activation.
constexpr float kLoadedProgress = 0.9f;
/// Frames in which a new scene settles before it is uncovered.
constexpr int kSettleFrames = 10;

using DefaultSingleton = PersistentSingleton<SceneTransitioner>;

// The default from the settings comes first, then the first sample found, and an empty prefab when
// there is neither.
Prefab<SceneTransitioner> DefaultTemplate()
{
    if (const auto setting = SceneTransitionerSetting::Instance(); setting && setting->m_default)
        return setting->m_default;
    Log::Info("<color=red>You are using Scene Transitioner Sample. Create a default in the menu "
              "Vorlan/Scene Transitioner/Setting</color>");
    const std::vector<std::string> samples = Resources::Paths<PrefabRecipe>(SceneTransitionerSetting::kSampleFolder);
    return samples.empty() ? Prefab<>() : LoadPrefab(samples.front());
}

Routine LetSceneSettle()
{
    for (int frame = 0; frame < kSettleFrames; ++frame)
        co_await EndOfFrame{};
}

}

std::shared_ptr<SceneTransitionerSetting> SceneTransitionerSetting::Instance()
{
    return LoadFrameworkSetting<SceneTransitionerSetting>();
}

SceneTransitioner& SceneTransitioner::Default()
{
    if (!HasDefault())
        DefaultSingleton::instance() = Instantiate(DefaultTemplate());
    DefaultSingleton::instance()->InitIfNot();
    return *DefaultSingleton::instance();
}

bool SceneTransitioner::HasDefault()
{
    return bool(DefaultSingleton::instance());
}

bool SceneTransitioner::IsCovering()
{
    // HasDefault is asked first, because Default would create a transitioner just to answer.
    return HasDefault() && !Default().window->IsClosed();
}

SharedTransitionEvent& SceneTransitioner::Event()
{
    return Global<SharedTransitionEvent>();
}

SceneTransitionerEventOnce& SceneTransitioner::EventOnce()
{
    return Global<SceneTransitionerEventOnce>();
}

// Calls the instance's listeners before the shared ones, and empties each one-time list right
// after its call.
template <class Slot, class Value>
void SceneTransitioner::Raise(Slot SceneTransitionerEvent::*slot, Value value)
{
    (instanceEvent.*slot).Invoke(value);
    (instanceEventOnce.*slot).Invoke(value);
    (instanceEventOnce.*slot).Clear();
    (Event().*slot).Invoke(value);
    (EventOnce().*slot).Invoke(value);
    (EventOnce().*slot).Clear();
}

void SceneTransitioner::OnCreate()
{
    if (!isDefault)
        Scenes::KeepAcrossLoads(object());
    else if (!DefaultSingleton::Claim(*this,
                                      "<color=red>Chỉ được có 1 SceneTransitioner Default tồn tại ---> Xóa</color>"))
        return;
    // A duplicate default has returned by now, so an object that is being destroyed hooks no
    // window events.
    InitIfNot();
}

void SceneTransitioner::InitIfNot()
{
    // Hooks added twice would start two loads for one opening.
    if (std::exchange(m_inited, true))
        return;
    window->windowEvents.onOpen.Add(this, [this](const WindowEventData&) { OnViewOpen(); });
    window->windowEvents.onOpened.Add(this, [this](const WindowEventData&) { OnViewOpened(); });
    window->windowEvents.onClosed.Add(this, [this](const WindowEventData&) { OnViewClosed(); });
    m_defaultMainBackground = mainBackground->sprite;
    m_defaultMinDuration = minDuration;
}

void SceneTransitioner::LoadSceneAsync(std::string sceneName)
{
    Begin(std::move(sceneName), true);
}

void SceneTransitioner::LoadSceneAsync(std::string sceneName, bool allowSceneActivation)
{
    if (window->IsOpened())
        Log::Info("View Opened");
    Begin(std::move(sceneName), allowSceneActivation);
}

void SceneTransitioner::Begin(std::string sceneName, bool allowSceneActivation)
{
    m_sceneToLoad = std::move(sceneName);
    m_allowSceneActivation = allowSceneActivation;
    // With the window already open, the load is started directly. The count of openings then stays
    // as it was, and only the count of loads tells the two requests apart.
    if (window->IsOpened())
        OnViewOpened();
    else
        window->Open();

    // Each request puts these back, so a hint, background or minimum duration meant for one
    // transition must be set after the request, not before it.
    SetHint("");
    SetMainBackground(m_defaultMainBackground);
    SetMinDuration(m_defaultMinDuration);
}

void SceneTransitioner::OnViewOpen()
{
    ++openings;
    ResetProgressor();
    Event().onTransitionStart.Emit(m_sceneToLoad);
}

void SceneTransitioner::OnViewOpened()
{
    // The name is empty until the first request, and a window opened before then loads nothing.
    if (!m_sceneToLoad.empty())
        StartRoutine(Load(m_sceneToLoad, m_allowSceneActivation));
}

void SceneTransitioner::OnViewClosed()
{
    // Listeners are told before the object is destroyed. A transitioner that is not the default
    // lasts until its window first closes.
    Raise(&SceneTransitionerEvent::onTransitionEnd, m_sceneToLoad);
    if (!isDefault)
        Destroy(object());
}

Routine SceneTransitioner::Load(std::string sceneName, bool allowSceneActivation)
{
    // Taken before the first wait, so that a later opening shows up as a different number in
    // Uncover.
    const int opening = openings;
    Raise(&SceneTransitionerEvent::onLoadStart, sceneName);
    const float startTime = Time::realTime();
    m_progressUI = 0;
    SetActiveListDeactiveWaitSceneActivation(true);

    // Loads activate in the order asked, so an older one that stayed held would block this one for good.
    if (m_asyncOperation)
        m_asyncOperation->allowActivation = true;
    const std::shared_ptr<SceneLoad> operation = m_asyncOperation = Scenes::LoadAsync(sceneName);
    if (!operation) {
        // No load began, so the count is not raised and the window closes without waiting.
        Uncover(opening, loads);
        co_return;
    }
    // Each load uncovers the screen when it is done, and only the newest may, or the new scene would appear uncovered.
    const int load = ++loads;
    operation->allowActivation = false;

    co_await AwaitLoaded(operation, allowSceneActivation);
    co_await LetSceneSettle();
    // Time already spent counts: with a minimum of 2 seconds and 1.4 gone, it waits 0.6 more.
    if (const float remaining = minDuration - (Time::realTime() - startTime); remaining > 0)
        co_await WaitRealSeconds{remaining};

    Raise(&SceneTransitionerEvent::onLoadDone, sceneName);
    if (allowSceneActivation)
        Uncover(opening, load);
    else
        SetActiveListDeactiveWaitSceneActivation(false);
}

Routine SceneTransitioner::AwaitLoaded(std::shared_ptr<SceneLoad> operation, bool allowSceneActivation)
{
    // Activation is granted only after this loop, and a held load stays at 0.9, so waiting for 1
    // here would never end.
    while (operation->progress < kLoadedProgress) {
        ReportProgress(operation->progress);
        co_await EndOfFrame{};
    }
    ReportProgress(kLoadedProgress);
    if (allowSceneActivation)
        operation->allowActivation = true;
    ReportProgress(1);

    // An animated bar may lag behind the reported progress. Without a progressor the value is the
    // one just set, and there is nothing to wait for.
    co_await WaitUntil{[&] { return GetAnimateProgressUI() >= 1; }};
    // A load that is still held passes too; waiting for done alone would delay onLoadDone until
    // the scene was released.
    co_await WaitUntil{[&] { return operation->done() || !operation->allowActivation; }};
}

void SceneTransitioner::SetAllowSceneActivation()
{
    // The exchange empties the member, so a second call does not release the same load again.
    if (m_asyncOperation)
        StartRoutine(Release(std::exchange(m_asyncOperation, nullptr)));
}

Routine SceneTransitioner::Release(std::shared_ptr<SceneLoad> operation)
{
    // The counts are taken before the settling frames, so a request made during them keeps its
    // cover.
    const int opening = openings;
    const int load = loads;
    operation->allowActivation = true;
    co_await LetSceneSettle();
    Uncover(opening, load);
}

// If load 1 finishes after load 2 has begun, it finds the count at 2 and leaves the closing to
// load 2.
void SceneTransitioner::Uncover(int opening, int load)
{
    // Closing a window that is opening for a later request would lose that request.
    if (opening == openings && load == loads)
        window->Close();
}

void SceneTransitioner::ReportProgress(float progress)
{
    SetProgressUI(progress);
    Raise(&SceneTransitionerEvent::onProgressChanged, progress);
}

void SceneTransitioner::SetHint(std::string_view hint)
{
    textHint->SetText(hint);
}

void SceneTransitioner::SetMainBackground(std::shared_ptr<Sprite> sprite)
{
    mainBackground->sprite = std::move(sprite);
}

void SceneTransitioner::SetProgressUI(float progress)
{
    m_progressUI = progress;
    if (progressor)
        progressor->SetProgress(progress);
}

float SceneTransitioner::GetAnimateProgressUI() const
{
    return progressor ? progressor->AnimateProgress() : m_progressUI;
}

void SceneTransitioner::ResetProgressor()
{
    SetProgressUI(0);
    // The animated value is cleared as well as the target, so a reused bar does not start from the
    // last load's level.
    if (progressor)
        progressor->SetAnimateProgress(0);
}

void SceneTransitioner::SetActiveListDeactiveWaitSceneActivation(bool value)
{
    // Load shows these objects when it starts and hides them only if it ends with the scene held.
    for (const Ref<Object>& shown : listDeactiveWhenWaitSceneActivation)
        shown->SetActive(value);
}

}

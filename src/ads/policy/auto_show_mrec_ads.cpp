/*
 * An update starts the MRec once it is wanted and the pause since the last one has passed; a
 * window close, a scene transition or a disable ends it through Hide. The end time is global, so
 * the pause also holds between one component and the next. After Hide nothing restarts until the
 * component is enabled again.
 */
#include "ads/policy/auto_show_mrec_ads.h"

#include "ads/core/ads_manager.h"
#include "base/global.h"
#include "engine/core/object.h"
#include "ui/scenes/scene_transitioner.h"
#include "ui/window/window.h"

namespace bonko {
namespace {

/// Real seconds from any MRec's end to the next one's start.
constexpr float kPauseSeconds = 1.5f;

struct AutoMRecState {
    float lastTimeEndShowMRec = 0;
};

}

void AutoShowMRecAds::OnCreate()
{
    if (const Ref<Window> window = object().Get<Window>())
        window->windowEvents.onClose.Add(this, [this](const WindowEventData&) { Hide(); });

    SceneTransitioner::Event().onTransitionStart.SubscribeUntilDestroy(
        [this](const std::string&) {
            Hide();
            Log::Info("Hide MRec");
        },
        this);
}

void AutoShowMRecAds::OnUpdate()
{
    if (isShowing || !needShowMRec)
        return;
    // After an MRec that ended at 20.0, the next can start once the clock is past 21.5.
    if (AdsManager::CurrentRealTime() - Global<AutoMRecState>().lastTimeEndShowMRec > kPauseSeconds)
        Show();
}

void AutoShowMRecAds::Show()
{
    isShowing = true;
    // Must be read before HideAll takes the banners away; Hide uses it to bring a banner back only
    // where there was one.
    needShowBannerWhenEndShowMRec = AdsManager::Banner().IsAnyShowingOrWillShow();
    AdsManager::Banner().HideAll();
    AdsManager::MRec().Show(position);
}

void AutoShowMRecAds::Hide()
{
    needShowMRec = false;
    // One show can meet several endings, such as a window close and then a disable. Only the first
    // records the end time and restores the banner.
    if (!std::exchange(isShowing, false))
        return;
    Global<AutoMRecState>().lastTimeEndShowMRec = AdsManager::CurrentRealTime();
    AdsManager::MRec().HideAll();
    if (needShowBannerWhenEndShowMRec)
        AdsManager::Banner().Show();
}

}

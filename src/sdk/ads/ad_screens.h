#pragma once

#include <optional>

#include "base/math.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/time.h"

// The logic of what the ad stand-ins put on screen. Their looks are prefabs, found by these paths.
namespace bonko {

class Button;
class Label;
class RectTransform;

namespace AdScreenPath {
inline constexpr std::string_view kInterstitial = "Ads/interstitial card";
inline constexpr std::string_view kRewarded = "Ads/rewarded card";
inline constexpr std::string_view kAppOpen = "Ads/app open card";
inline constexpr std::string_view kBanner = "Ads/banner";
inline constexpr std::string_view kMRec = "Ads/mrec";
inline constexpr std::string_view kMediationDebugger = "Ads/mediation debugger";
}

/// Covers the game, and holds its time and sound, until its button destroys it.
class AdCard : public Component {
public:
    Ref<Button> buttonCloseAd;
    Event<> onClosed;

private:
    void OnCreate() override;
    void OnDisable() override;

    std::optional<Time::Hold> timeHold;
    std::optional<AudioHold> audioHold;
};

/// Counts a rewarded card's seconds down.
class RewardCountdown : public Component {
public:
    float seconds = 3;
    Ref<Label> textSeconds;
    /// The first gives way to the second at zero.
    Ref<Object> counting, earned;
    Event<float> onProgress;
    Event<> onEarned;

private:
    void OnFirstFrame() override { StartRoutine(Count()); }
    Routine Count();
};

/// A banner or an MRec.
class AdView : public Component {
public:
    Ref<RectTransform> frame;

    /// `anchor` is in fractions of the safe area from its bottom left. Without a size it keeps its own.
    void Place(Vec2 anchor, std::optional<Vec2> size);
};

/// A card that lists names and, line for line beside them, their states.
class MediationDebugger : public Component {
public:
    Ref<Label> textNames, textStates;

    void AddLine(std::string_view name, std::string_view state);
};

}

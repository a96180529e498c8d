#pragma once

#include <array>
#include <memory>
#include <vector>

#include "sdk/ad_info.h"
#include "sdk/ads/ad_types.h"

namespace bonko {

/// Whether the player has to be asked for consent.
enum class ConsentDialogState { Undetermined, Applies, DoesNotApply };

std::string_view ToString(ConsentDialogState state);

struct AppLovinConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Undetermined;
};

enum class AppLovinViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// The provider behind `AppLovinAdsService`. It knows ads by their ad unit id, and all of a kind share their events.
class AppLovinSdk {
public:
    using AdUnitId = const std::string&;

    struct KindEvents : AdLifeEvents<AdUnitId> {
        Event<AdUnitId, const AdInfo&> onRevenuePaid;
    };

    static std::unique_ptr<AppLovinSdk> MakeDefault();
    virtual ~AppLovinSdk() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    /// Answers with `onInitialized`; without a key, never.
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
    virtual void SetHasUserConsent(bool consents) = 0;

    /// For the full-screen kinds.
    virtual void Load(AdKind kind, AdUnitId adUnitId) = 0;
    /// Makes a banner or an MRec, hidden, and loads it.
    virtual void CreateView(AdKind kind, AdUnitId adUnitId, AppLovinViewPosition position) = 0;
    virtual void SetExtraParameter(AdKind kind, AdUnitId adUnitId, std::string_view key, std::string_view value) = 0;
    virtual void Show(AdKind kind, AdUnitId adUnitId) = 0;
    virtual void Hide(AdKind kind, AdUnitId adUnitId) = 0;

    /// Opens the provider's own screen for developers.
    virtual void ShowMediationDebugger() = 0;

    KindEvents& eventsOf(AdKind kind) { return events.at(static_cast<size_t>(kind)); }
    Event<const AppLovinConfiguration&> onInitialized;

private:
    std::array<KindEvents, kAdKindCount> events;
};

}

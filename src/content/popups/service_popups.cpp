/*
 * Builds a consent popup, a star rating popup and a ring of dots for waiting, each with its
 * manager on the root. The builders lay out the parts and give the managers the references, web
 * addresses and sprites they work with, but attach no press handlers themselves. Consent and
 * rating share the waving greeter. All three are registered through one helper, which puts their
 * window names in lower case.
 */
#include "content/popups/service_popups.h"

#include "base/text.h"
#include "content/character/saved_bonko_picture.h"
#include "content/kit/kit.h"
#include "engine/core/prefab.h"
#include "engine/core/settings.h"
#include "services/consent/popup_gdpr_manager.h"
#include "services/rating/popup_loading_rate_manager.h"
#include "services/rating/popup_rate_manager.h"
#include "ui/window/window_manager.h"

namespace bonko {
namespace {

constexpr int kStarCount = 5;
constexpr float kStarSize = 148;
constexpr int kSpinnerDots = 8;
constexpr float kSpinnerRadius = 84;
constexpr std::string_view kWaving = "ui/bonko_waving";

/// Bonko waving in front of turning rays.
void BuildGreeter(Object& parent)
{
    const auto stage = kit::Box(parent, "greeter").Size(780, 400);
    kit::Rays(stage, "rays", 560);
    const auto doll = kit::Picture(stage, "bonko", kWaving).Size(300, 390);
    kit::Animate(doll, {.sway = 3, .pulse = 0.015f, .seconds = 1.3f});
    // Takes the same name as the picture above, so that the saved look is attached for the pose
    // that is shown.
    AttachSavedBonkoPicture(*doll, kWaving);
}

void BuildConsentPopup(Object& root)
{
    // With no close button, Accept is the only button here that is not a link.
    const auto popup =
        kit::Popup(root, "Welcome!", {.closeButton = kit::CloseButton::None, .layer = kit::Layer::Consent});
    auto& consent = root.Add<PopupGDPRManager>();
    consent.window = popup.window;
    consent.termOfServiceUrl = Settings::Get("consent")["termOfServiceUrl"].As<std::string>();
    consent.privacyPolicyUrl = Settings::Get("consent")["privacyPolicyUrl"].As<std::string>();

    BuildGreeter(popup.content);
    kit::Paragraph(popup.content, "text",
                   "Ads keep Bonko free to play.\nBy accepting, you agree to our terms and to ads chosen for you.");
    const auto links = kit::Row(popup.content, "links", 0);
    consent.buttonTermOfService = kit::LinkButton(links, "buttonTermOfService", "Terms");
    consent.buttonPrivacyPolicy = kit::LinkButton(links, "buttonPrivacyPolicy", "Privacy");
    consent.buttonAccept = kit::Button(popup.content, "buttonAccept", "Accept", kit::Tone::Mint, "check");
}

void BuildRatePopup(Object& root)
{
    // The close button is made but left unwired, and `rate.buttonClose` below hands it to the
    // manager.
    const auto popup = kit::Popup(root, "Rate us", {.closeButton = kit::CloseButton::Unwired});
    auto& rate = root.Add<PopupRateManager>();
    rate.window = popup.window;
    rate.buttonClose = popup.buttonClose;
    // The manager gets both sprites because the stars are all built with the empty one and have to
    // be able to change.
    rate.starEmpty = kit::LoadSprite("star_empty");
    rate.starNormal = kit::LoadSprite("star");

    BuildGreeter(popup.content);
    kit::Heading(popup.content, "question", "Having fun with Bonko?");
    // Five stars of 148 and four gaps of 12 make the row 788 units wide.
    const auto stars = kit::Row(popup.content, "stars", 12);
    // Names count from 1 but the list from 0, so "star_3" is at index 2. The list is filled from
    // the first star to the last, in the order of the row.
    for (int number = 1; number <= kStarCount; ++number) {
        const auto star = kit::Pressable(stars, fmt::format("star_{}", number)).Size(kStarSize);
        kit::Icon(star.content(), "icon", "star_empty", kStarSize);
        rate.listButtonStar.push_back(star);
    }

    // The button covers the hint when it appears, so the stars never move under the finger.
    const auto slot = kit::Box(popup.content, "slot").Size(780, 150);
    kit::Body(slot, "hint", "Tap a star");
    // Made after the hint so that it lies over it.
    rate.buttonRate = kit::Button(slot, "buttonRate", "Rate");
}

// Uses a bare fading screen instead of `kit::Popup`, so there is no title and nothing to press.
void BuildRateSpinner(Object& root)
{
    auto& loading = root.Add<PopupLoadingRateManager>();
    loading.window = kit::FadingScreen(root, kit::Layer::Popup);
    kit::Backdrop(root);

    // The dots are children of this box and sit around its centre, so turning the one box carries
    // the whole ring round.
    const auto spinner = kit::Box(kit::Card(root, "card").Size(320), "loadingIcon");
    loading.loadingIcon = spinner.object();
    for (int dot = 0; dot < kSpinnerDots; ++dot) {
        // Runs from 0 to 7/8 and never reaches 1, where a dot would land on the first. Dot 2 has a
        // share of 0.25: it sits at 90 degrees, at (0, 84), and is 20 + 36 * 0.25 = 29 wide. The
        // last dot is 51.5 wide and next to the smallest, which makes the ring look like a tail
        // chasing its head.
        const float share = static_cast<float>(dot) / kSpinnerDots;
        const float angle = glm::radians(360 * share);
        kit::Picture(spinner, "dot", "kit/disc")
            .Size(Lerp(20.0f, 56.0f, share))
            .At(kit::Center, kSpinnerRadius * Vec2(std::cos(angle), std::sin(angle)))
            .Tint(kit::ColorOf(kit::Tone::Sky));
    }
}

/// Their roots are named in lower case.
void RegisterWindow(std::string_view name, PrefabBuilder build)
{
    WindowManager::RegisterWindowPrefab(ToLower(name), std::move(build));
}

}

void RegisterServicePopups()
{
    RegisterWindow(PopupGDPRManager::kWindowName, BuildConsentPopup);
    RegisterWindow(PopupRateManager::kWindowName, BuildRatePopup);
    RegisterWindow(PopupLoadingRateManager::kWindowName, BuildRateSpinner);
}

}

#include "content/ads/placeholder_ads.h"

#include "content/ads/ad_widgets.h"
#include "engine/core/prefab.h"
#include "sdk/ads/ad_screens.h"

namespace bonko {
namespace {

/// A product that does not exist.
struct Pitch {
    // `icon` names the picture, `headline` becomes the ribbon's title and `slogan` the paragraph
    // under the product.
    std::string_view icon, headline, slogan;
};

constexpr Pitch kDonuts{"food_2", "Dizzy Donuts", "Round the clock. Round, anyway."};
constexpr Pitch kIceCream{"food_3", "Cloud Cones", "One scoop and you are floating."};
constexpr Pitch kPizza{"food_4", "Pointy Pizza", "The slice that shows the way."};
constexpr Pitch kMelons{"food_6", "Melon Mania", "Nine parts water, all smile."};

/// Gives the column of its panel.
kit::View<ColumnLayout> BuildCard(Object& root, kit::Tone tone, std::string_view title)
{
    // The close button goes on the screen's safe area, not into the panel, so it stays in the
    // corner however tall the panel grows.
    const auto screen = AdScreen(root, tone);
    const auto content = AdPanel(screen, title);
    root.Add<AdCard>().buttonCloseAd =
        kit::RoundButton(screen, "buttonCloseAd", "close", kit::Tone::Coral).At(kit::TopRight, Vec2(kit::kMargin));
    return content;
}

kit::View<ColumnLayout> BuildAdCard(Object& root, kit::Tone tone, const Pitch& pitch)
{
    const auto content = BuildCard(root, tone, pitch.headline);
    kit::Animate(kit::Showcase(content, "product", pitch.icon, 520).icon(), {.sway = 6, .pulse = 0.03f});
    kit::Paragraph(content, "slogan", pitch.slogan, 800, 50);

    // `BuildCard` gives back only the panel's column, so the safe area is found again by name. The
    // name must stay the same as the one that `AdScreen` gives its box.
    const auto notice = kit::Row(root.Descendant("safeArea"), "notice", 20).At(kit::TopLeft, {40, 62});
    AdMark(notice);
    kit::Title(notice, "label", "Placeholder", 48);
    return content;
}

void BuildRewardedCard(Object& root)
{
    // Holds both states, counting and earned, in one box of fixed size, so the panel keeps its
    // height when one replaces the other.
    const auto status = kit::Box(BuildAdCard(root, kit::Tone::Grape, kIceCream), "status").Size(760, 190);
    auto& countdown = root.Add<RewardCountdown>();

    const auto counting = kit::Column(status, "counting", 16);
    const auto words = kit::Row(counting, "words", 18);
    kit::Heading(words, "label", "Reward in");
    countdown.textSeconds = kit::Title(words, "textSeconds", "3", 84).Tint(kit::ColorOf(kit::Tone::Sun));
    const Ref<Progressor> bar = kit::ProgressBar(counting, "progress", kit::Tone::Sun);
    // The bar is captured by value as a `Ref`, since progress arrives long after this function and
    // its locals are gone.
    countdown.onProgress.Add(bar, [bar](float progress) { bar->SetProgress(progress); });
    countdown.counting = counting;

    // Starts hidden. The countdown gets both rows, `counting` and `earned`, so that it can swap
    // them.
    const auto earned = kit::Row(status, "earned", 20).Hidden();
    kit::Animate(kit::Icon(earned, "icon", "star", 120), {.pulse = 0.1f, .seconds = 0.9f});
    kit::Heading(earned, "label", "Reward earned!", 68);
    countdown.earned = earned;
}

void BuildBanner(Object& root)
{
    root.Add<AdView>().frame = BannerStrip(AdViewCanvas(root), "Placeholder banner", kit::Tone::Grape);
}

void BuildMRec(Object& root)
{
    // The panel is inset by 8 on each side, which leaves it 584 by 484 within the frame.
    const auto frame = kit::Box(AdViewCanvas(root), "frame").Size(600, 500);
    const auto panel = kit::Panel(frame, "panel").Fill(8);
    AdMark(panel).At(kit::TopLeft, {40, 40});
    const auto column = kit::Column(panel, "content", 6).At(kit::Center, {0, 6});
    kit::Showcase(column, "product", kMelons.icon, 250);
    kit::Heading(column, "headline", kMelons.headline);
    kit::Body(column, "label", "Placeholder ad", 36);
    root.Add<AdView>().frame = frame;
}

void BuildMediationDebugger(Object& root)
{
    // Names and states are two labels laid over the same area, one aligned left and the other
    // right. They read as a table only while both have the same inset, text size and line height,
    // and line for line the same entries.
    const auto sheet = kit::Card(BuildCard(root, kit::Tone::Sky, "Mediation"), "sheet").Size(820, 660);
    const auto column = [&](std::string name, Alignment side) {
        const auto text = kit::Body(sheet, std::move(name), "").Fill(44);
        text->EditStyle().alignment = side;
        text->EditStyle().lineHeight = 1.8f;
        return text;
    };
    auto& debugger = root.Add<MediationDebugger>();
    debugger.textNames = column("textNames", Alignment::TopLeft);
    debugger.textStates = column("textStates", Alignment::TopRight).Tint(kit::ColorOf(kit::Tone::Grape));
}

}

void RegisterPlaceholderAds()
{
    // The builder needs a tone and a pitch besides the root, so a small lambda supplies them.
    // These two formats differ in nothing else.
    RegisterPrefab(AdScreenPath::kInterstitial, [](Object& root) { BuildAdCard(root, kit::Tone::Sky, kDonuts); });
    RegisterPrefab(AdScreenPath::kAppOpen, [](Object& root) { BuildAdCard(root, kit::Tone::Mint, kPizza); });
    RegisterPrefab(AdScreenPath::kRewarded, BuildRewardedCard);
    RegisterPrefab(AdScreenPath::kBanner, BuildBanner);
    RegisterPrefab(AdScreenPath::kMRec, BuildMRec);
    RegisterPrefab(AdScreenPath::kMediationDebugger, BuildMediationDebugger);
}

}

#include "content/kit/kit.h"
#include "content/popups/home_popups.h"
#include "data/missions/daily_mission_di.h"
#include "engine/core/palette.h"
#include "game/popups/missions/daily_mission_row_ui.h"
#include "game/popups/missions/daily_mission_special_row_ui.h"
#include "game/popups/missions/popup_daily_mission_manager.h"

namespace bonko {
namespace {

const Vec2 kRowSize{912, 236};
/// From a row's edge to what is on it.
constexpr float kRowMargin = 24;
constexpr float kRewardSize = 144;
/// Where a row's texts and bar begin, right of the reward.
constexpr float kTextLeft = 196;
constexpr float kButtonHeight = 100;
const Vec2 kBarSize{270, 60};

constexpr float kShortestList = 600;
constexpr float kTallestList = 1380;

/// Gives the list the height that the screen has to spare, so that a short screen scrolls the list more rather than
/// shrinking the popup. Where even the shortest list would shrink it past its least scale, the list takes only what
/// is left, so that the popup itself never scrolls as well. A list that scrolls ends across a row, so that it plainly
/// reads as one.
class ListHeight : public Widget {
public:
    Ref<kit::PopupViewport> viewport;
    Ref<ScrollView> scroll;

private:
    void OnLateUpdate() override
    {
        const float list = rectTransform().size().y;
        const float besideList = viewport->scroll->content->size().y - list;
        const float shortest = std::min(kShortestList, viewport->HeightAt(kit::kLeastPopupScale) - besideList);
        float height = std::clamp(viewport->HeightAt(1) - besideList, shortest, kTallestList);
        height = kit::HeightThatCutsARow(height, kit::RowsBelow(*scroll->content, scroll->content->object()));
        if (height != list)
            rectTransform().SetSize({kRowSize.x, height});
    }
};

struct Reward {
    Ref<Image> icon;
    Ref<Label> amount;
};

Reward BuildReward(Object& card, std::string_view currency)
{
    const auto showcase = kit::Showcase(card, "reward", currency, kRewardSize).At(kit::Left, {kRowMargin, 22});
    return {showcase.icon(), kit::Title(showcase, "textRewardAmount", "", 60).At(kit::Bottom, {0, -54})};
}

/// A track along the bottom of a row. Its `content()` is the fill.
kit::View<Image> BuildBar(Object& card, float width, kit::Tone tone)
{
    const auto track = kit::Picture(card, "progress", "kit/bar_track").Size(width, kBarSize.y);
    kit::Picture(track, "content", "kit/bar_fill").Fill(11).Tint(kit::ColorOf(tone));
    return track.At(kit::BottomLeft, {kTextLeft, kRowMargin + (kButtonHeight - kBarSize.y) / 2});
}

kit::View<Label> PlaceDescription(kit::View<Label> label)
{
    return label.At(kit::TopLeft, {kTextLeft + 6, 60});
}

kit::View<Label> PlaceName(kit::View<Label> label)
{
    return label.At(kit::TopLeft, {kTextLeft + 6, 16});
}

kit::View<Image> BuildReceivedMark(Object& card)
{
    const auto mark = kit::Picture(card, "imageMarkReceivedReward", "kit/round_mint").Size(kButtonHeight);
    kit::Icon(mark, "icon", "check", 64).At(kit::Center, {0, 3});
    kit::Heading(mark, "label", "Done", 52).Tint(Palette::Get("mint-25")).At(kit::Right, {kButtonHeight + 16, 0});
    return mark.At(kit::BottomRight, Vec2(kRowMargin)).Hidden();
}

void BuildRow(Object& root)
{
    RectOf(root).SetSize(kRowSize);
    const auto card = kit::Card(root, "card").Fill();
    auto& row = root.Add<DailyMissionRowUI>();
    row.textName = PlaceName(kit::Heading(card, "textName", "", 38).Tint(kit::ColorOf(kit::Tone::Grape)));
    row.textDescription = PlaceDescription(kit::Body(card, "textDescription", "", 42));

    const auto bar = BuildBar(card, kBarSize.x, kit::Tone::Sun);
    row.imageFillProgress = bar.Part<Image>("content");
    row.textProgress = kit::Heading(bar, "textProgress", "", 36).Fill();

    const Reward reward = BuildReward(card, "coin");
    row.imageRewardIcon = reward.icon;
    row.textRewardAmount = reward.amount;
    row.imageMarkReceivedReward = BuildReceivedMark(card);

    const auto collect = kit::Button(card, "buttonCollect", "Collect").Size(216, kButtonHeight);
    const auto collectX2 = kit::AdButton(card, "buttonCollectX2", "x2").Size(180, kButtonHeight);
    row.buttonCollect = collect.At(kit::BottomRight, {kRowMargin + 192, kRowMargin});
    row.buttonCollectX2 = collectX2.At(kit::BottomRight, Vec2(kRowMargin));
    row.grayEffectButtonCollect = kit::Grayable(collect);
    row.grayEffectButtonCollectX2 = kit::Grayable(collectX2);
}

/// Cuts a bar into one piece for each reward that it asks for.
void Notch(Object& fill, int pieces)
{
    for (int i = 1; i < pieces; ++i) {
        const auto notch = kit::Picture(fill, "notch").Size(5, 0).FillHeight(-5).Tint(kit::Ink());
        const float x = static_cast<float>(i) / static_cast<float>(pieces);
        notch.rect().SetAnchors({x, 0}, {x, 1});
    }
}

void BuildFinalRow(Object& parent, Ref<MoneyDisplayer> gemDisplayer)
{
    const auto card = kit::Picture(parent, "finalReward", "kit/plate").Size(kRowSize.x, kRowSize.y);
    card.Tint(Palette::Get("grape+70"));
    PlaceName(kit::Heading(card, "name", "Daily bonus", 38).Tint(Palette::Get("grape-20")));
    const std::string goal = fmt::format("Collect {} mission rewards", DailyMissionDI::requestFinalMission);
    PlaceDescription(kit::Body(card, "description", goal, 42));

    auto& row = card.object().Add<DailyMissionSpecialRowUI>();
    row.imageFillProgress = BuildBar(card, 420, kit::Tone::Grape).Part<Image>("content");
    Notch(row.imageFillProgress->object(), DailyMissionDI::requestFinalMission);

    const Reward reward = BuildReward(card, "gem");
    row.imageRewardIcon = reward.icon;
    row.textRewardAmount = reward.amount;
    row.imageMarkReceivedReward = BuildReceivedMark(card);

    const auto collect = kit::Button(card, "buttonCollect", "Collect").Size(252, kButtonHeight);
    row.buttonCollect = collect.At(kit::BottomRight, Vec2(kRowMargin));
    row.imageButtonCollect = collect.Part<Image>("content");
    row.sharedMaterialGrey = kit::GreyMaterial();
    row.onCollectReward.Add(gemDisplayer,
                            [gemDisplayer, gem = reward.icon] { gemDisplayer->ShowPlusEffect(gem->object()); });
}

/// Gives the parent of the rows. What can be collected comes first, so each opening starts at the top.
Object& BuildList(const kit::PopupParts& popup)
{
    const auto list = kit::ScrollColumn(popup.content, "list", 16).Size(kRowSize.x, kTallestList);
    kit::EdgeRules(list);
    auto& height = list.object().Add<ListHeight>();
    height.viewport = popup.viewport;
    height.scroll = list;
    popup.window->windowEvents.onOpen.Add(popup.window, [scroll = Ref<ScrollView>(list)](const WindowEventData&) {
        scroll->SetNormalizedPosition(kVertical, 1);
    });
    return list.content();
}

}

void BuildMissionsPopup(Object& root)
{
    const auto popup = kit::Popup(root, "Daily Missions", {.width = 1008});
    popup.content->spacing = 16;
    auto& missions = root.Add<PopupDailyMissionManager>();
    missions.window = popup.window;

    const auto wallets = kit::Row(popup.content, "wallets", 48);
    missions.coinDisplayer = kit::CoinCounter(wallets);
    BuildFinalRow(popup.content, kit::GemCounter(wallets));
    missions.rowUiContainer = BuildList(popup);
    missions.rowUiTemplate = {"mission", BuildRow};
}

}

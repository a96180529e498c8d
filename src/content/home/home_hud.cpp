/*
 * Builds the controls that stay on screen in the home and stores references to them in the
 * TalkingMode. BuildHomeHud makes the canvas and the two counters, then a full-size box that holds
 * the buttons, and last the popup. The helpers each make one piece under the parent they are given
 * and wire up its component; BuildRoomBar also writes straight into the mode. The coin counter has
 * to exist before the free coin button, which is handed it.
 */
#include "content/home/home_hud.h"

#include "content/home/home_widgets.h"
#include "content/popups/bonko_die_popup.h"
#include "content/popups/home_buttons.h"
#include "data/records/bonko_di.h"
#include "game/home/button_on_off_bonko_voice_parody.h"
#include "game/home/stats/button_bonko_stat.h"
#include "game/home/stats/group_button_bonko_stat.h"
#include "game/home/talking_mode.h"

namespace bonko {

namespace {

constexpr float kStatSize = 172;
constexpr float kArrowSize = 112;
/// From one button of a side column to the next.
constexpr float kColumnStep = 156;

struct StatLook {
    const char* statId;
    kit::Tone tone;
};

// The order here is the order in which the bar's buttons are made and in which they stand in the
// group's listButton.
constexpr StatLook kStats[] = {{BonkoStatIdDefine::happy, kit::Tone::Sun},
                               {BonkoStatIdDefine::eat, kit::Tone::Coral},
                               {BonkoStatIdDefine::clean, kit::Tone::Sky},
                               {BonkoStatIdDefine::sleep, kit::Tone::Grape}};

// Row 2 lies kMargin + 156 * 2 = kMargin + 312 from the top. On the left the buttons start at row
// 1, because the coin and gem counters take the top.
Vec2 ColumnPlace(int row)
{
    return {kit::kMargin, kit::kMargin + kColumnStep * float(row)};
}

ButtonBonkoStat& BuildStatButton(Object& row, const StatLook& look)
{
    const auto button = kit::Pressable(row, look.statId).Size(kStatSize);
    const auto face = button.content();
    auto& stat = button.object().Add<ButtonBonkoStat>();
    stat.button = button;
    stat.statId = look.statId;
    stat.selectedUI = kit::Picture(face, "selectedUI", "ui/home/stat_selected");
    // The same jar picture is laid down twice: this cream one is the empty jar, and the coloured
    // one after it covers it from the bottom up, as far as its fill amount goes.
    kit::Picture(face, "jar", "ui/home/stat_jar").Tint(kit::ColorOf(kit::Tone::Cream));
    stat.imageFill = kit::Picture(face, "imageFill", "ui/home/stat_jar").Tint(kit::ColorOf(look.tone));
    stat.imageFill->fillDirection = FillDirection::Up;
    kit::Picture(face, "frame", "ui/home/stat_frame");
    kit::Icon(face, "icon", fmt::format("stat_{}", look.statId), 112);
    return stat;
}

void BuildRoomBar(Object& parent, TalkingMode& mode)
{
    const auto bar = kit::Row(parent, "groupButtonStat", 20).At(kit::Bottom, {0, 30});
    auto& group = bar.object().Add<GroupButtonBonkoStat>();
    mode.groupButtonStat = group;
    mode.buttonPrevRoom = kit::RoundButton(bar, "buttonPrevRoom", "arrow_left", kit::Tone::Sky).Size(kArrowSize);
    for (const StatLook& look : kStats)
        group.listButton.push_back(BuildStatButton(bar, look));
    mode.buttonNextRoom = kit::RoundButton(bar, "buttonNextRoom", "arrow_right", kit::Tone::Sky).Size(kArrowSize);

    constexpr std::string_view kDoorSound = "sounds/ui/whoosh";
    SoundOn(group.OnButtonSelected, kDoorSound);
    SoundOn(mode.buttonPrevRoom->onClick, kDoorSound);
    SoundOn(mode.buttonNextRoom->onClick, kDoorSound);
}

ButtonOnOffBonkoVoiceParody& BuildVoiceSwitch(Object& parent)
{
    const auto button = kit::IconButton(parent, "buttonOnOffBonkoVoiceParody", "mic_off", kit::Tone::Grape)
                            .At(kit::TopLeft, ColumnPlace(1));
    auto& voice = button.object().Add<ButtonOnOffBonkoVoiceParody>();
    voice.button = button;
    // The icon that the kit made becomes the off picture. The on picture goes beside it under the
    // same parent, at the same height, and starts hidden, so the switch first shows off.
    voice.offUI = button.icon();
    voice.offUI->name = "offUI";
    voice.onUI = kit::Icon(*voice.offUI->parent(), "onUI", "mic_on", RectOf(*voice.offUI).size().y).Hidden();
    kit::Animate(*voice.onUI, {.pulse = 0.07f, .seconds = 1});
    return voice;
}

}

void BuildHomeHud(TalkingMode& mode)
{
    const auto hud = kit::Hud(mode.object().AddChild("UI"));
    const auto coins = kit::CoinCounter(hud).At(kit::TopLeft, {36, 50});
    const auto gems = kit::GemCounter(hud).At(kit::TopLeft, {384, 50});
    // Behind the missions popup, whose own counters count its rewards in: not ahead of them.
    coins->holdWhileAnotherFlies = gems->holdWhileAnotherFlies = true;

    const auto always = kit::Box(hud, "alwaysUI").Fill();
    mode.alwaysUI = always;
    mode.buttonOnOffBonkoVoiceParody = BuildVoiceSwitch(always);
    BuildFreeCoinButton(always, coins).At(kit::TopLeft, ColumnPlace(2));
    BuildSettingsButton(always).At(kit::TopRight, ColumnPlace(0));
    BuildMissionsButton(always).At(kit::TopRight, ColumnPlace(1));
    mode.buttonTortureMode =
        CaptionedButton(ActionStrip(always), "buttonTortureMode", "hammer", "Playground", kit::Tone::Coral, kit::Right);
    BuildRoomBar(always, mode);

    // Hangs on the mode's object and not on the UI, so that hiding the controls does not hide the
    // popup.
    mode.popupBonkoDie = BuildBonkoDiePopup(mode.object().AddChild("popupBonkoDie"));
}

}

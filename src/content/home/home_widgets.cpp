/*
 * Makes the strip for a room's controls and the two kinds of widget that go on it. A draggable
 * icon has a root that takes the touches and a picture inside it that swells and settles.
 */
#include "content/home/home_widgets.h"

#include "engine/tween/tween.h"
#include "game/home/draggable_ui.h"

namespace bonko {

namespace {
// The stat buttons end at 30 + 172 = 202, so this leaves 34 above them.
constexpr float kStripBottom = 236;
constexpr float kStripHeight = 200;
constexpr float kDraggableSize = 190;
constexpr float kHeldScale = 1.2f;
constexpr float kSettleSeconds = 0.45f;
}

kit::View<> ActionStrip(Object& hud)
{
    return kit::Box(hud, "actions").Size(kStripHeight).At(kit::Bottom, {0, kStripBottom}).FillWidth(kit::kMargin);
}

kit::ButtonView CaptionedButton(Object& strip, std::string name, std::string_view icon, std::string_view caption,
                                kit::Tone tone, Alignment side)
{
    const auto button = kit::IconButton(strip, std::move(name), icon, tone).Size(160).At(side, {20, 4});
    kit::Title(button.content(), "label", caption, 40).Size(224, 52).At(kit::Bottom, {0, -34});
    return button;
}

kit::View<DraggableUI> DraggableIcon(Object& parent, std::string name, std::string_view icon, Vec2 offset)
{
    Object& root = kit::Box(parent, std::move(name)).Size(kDraggableSize).At(kit::Center, offset);
    root.Add<TapArea>();
    const Ref<Object> picture = kit::Icon(root, "icon", icon, kDraggableSize);
    auto& draggable = root.Add<DraggableUI>();
    draggable.OnStartDrag.Add(picture, [picture] {
        // A quick second grab can come while the picture is still settling, and that tween would
        // overwrite the held scale.
        tween::Kill(picture);
        picture->SetLocalScale(kHeldScale);
    });
    draggable.OnEndDrag.Add(picture, [picture] {
        picture->SetLocalScale(0.5f);
        // Grows from half size past 1 and back, even while game time is stopped.
        tween::Scale(picture, 1, kSettleSeconds).SetEase(Ease::OutBack).Unscaled();
    });
    SoundOn(draggable.OnStartDrag, "sounds/ui/pop");
    SoundOn(draggable.OnEndDrag, "sounds/home/put_down");
    return draggable;
}

}

/*
 * Makes the kit's buttons, which all start in Blank: an object with a tap area, a face that
 * squashes, a caption part that is dulled, and a SquashButton that drives them. The public
 * functions then put a text, an icon or nothing on it. When the control's state changes,
 * SquashButton shows the state, dulls the caption and squashes or releases the face.
 */
#include "content/kit/buttons.h"

#include "content/kit/layouts.h"
#include "content/kit/pictures.h"
#include "content/kit/text.h"
#include "engine/core/palette.h"
#include "engine/tween/tween.h"
#include "ui/audio/audio_asset.h"

namespace bonko::kit {

namespace {

const Vec3 kSquash{1.05f, 0.88f, 1};
constexpr float kSpringBackSeconds = 0.4f;
constexpr Color kDisabledTint = Color::Hex(0xDDD8E6);

/// The darker edge at the bottom of a button's face, which captions keep clear of.
constexpr float kLipHeight = 10;
/// A caption is laid out this high, and then scaled to its button.
constexpr float kCaptionHeight = 84;

class SquashButton : public bonko::Button {
public:
    Ref<Object> face;
    /// What is on and below it is dulled while the button is disabled.
    Ref<Object> caption;
    // Must be set, like the face and the caption, before OnEnable runs, since that measures the
    // button and writes the padding here; Blank therefore fills them in inside AddWith.
    Ref<Graphic> tapArea;
    std::shared_ptr<AudioAsset> clickSfx = LoadSound("sounds/ui/click");

    void OnPointerDown(const PointerEvent& event) override
    {
        bonko::Button::OnPointerDown(event);
        if (IsInteractable())
            Play(clickSfx);
    }

private:
    void OnEnable() override
    {
        bonko::Button::OnEnable();
        OnSizeChanged();
    }

    void OnSizeChanged() override
    {
        const Vec2 size = rectTransform().size();
        // The shorter side decides, and the padding goes on each side: a button 84 high gets
        // (kTapSize - 84) / 2 all round. From kTapSize up it is 0, never negative.
        tapArea->raycastPadding = std::max(0.0f, kTapSize - std::min(size.x, size.y)) / 2;
    }

    void OnStateChanged(ControlState state) override
    {
        ShowState(state);
        Dull(state == ControlState::Disabled);

        const bool pressed = state == ControlState::Pressed;
        // Other changes, such as from normal to disabled, leave the face alone; the spring runs
        // just when a press ends.
        if (pressed == std::exchange(squashed, pressed))
            return;
        // Otherwise a spring from the last press would go on pulling the face back to 1 under the
        // finger.
        spring.Kill();
        if (pressed)
            face->SetLocalScale(kSquash);
        else
            spring = tween::Scale(face, 1, kSpringBackSeconds).SetEase(Ease::OutElastic).Unscaled();
    }

    void Dull(bool dull)
    {
        if (dull == std::exchange(dulled, dull))
            return;
        // Looked up afresh at each change, so it finds whatever was put on the button since.
        // Hidden graphics are included, because they may be shown while the button is still
        // disabled.
        for (const Ref<Graphic>& graphic : caption->GetAllInChildren<Graphic>(Search::IncludeInactive))
            graphic->stateTint = dull ? kDisabledTint : kWhite;
    }

    bool dulled = false;
    bool squashed = false;
    Tween spring;
};

/// The tap area stays still while the face squashes, so that a press near the edge is not lost.
/// Without a shape there is no background, and the whole face counts as the caption.
ButtonView Blank(Object& parent, std::string name, Vec2 size, std::string_view shape = {}, Tone tone = {})
{
    Object& object = Box(parent, std::move(name)).Size(size.x, size.y);
    const auto shapeIn = [shape](Tone shade) { return fmt::format("kit/{}_{}", shape, NameOf(shade)); };
    return object.AddWith<SquashButton>([&](SquashButton& button) {
        button.tapArea = object.Add<TapArea>();
        if (shape.empty()) {
            button.face = Box(object, "content").Fill();
            // Face and caption are one object here, so extras on the content are dulled too. There
            // is no sprite to swap.
            button.caption = button.face;
            button.transition = Control::Transition::None;
            return;
        }
        button.targetGraphic = Picture(object, "content", shapeIn(tone)).Fill();
        button.face = button.targetGraphic->object();
        button.caption = Box(*button.face, "caption").Fill({.bottom = kLipHeight / 2});
        button.transition = Control::Transition::SpriteSwap;
        button.sprites.disabled = LoadSprite(shapeIn(Tone::Grey));
    });
}

ButtonView WithIcon(ButtonView button, std::string_view icon, float share)
{
    RectTransform& rect = Icon(button.Part("caption"), "icon", icon).Fill().rect();
    // A share of 0.68 gives anchors at 0.16 and 0.84, so the icon grows with the button.
    rect.SetAnchors(Vec2(0.5f - share / 2), Vec2(0.5f + share / 2));
    return button;
}

}

ButtonView Button(Object& parent, std::string name, std::string_view text, Tone tone, std::string_view icon)
{
    const ButtonView button = Blank(parent, std::move(name), {460, 148}, "button", tone);
    const auto row = Row(button.Part("caption"), "row", 14);
    if (!icon.empty())
        Icon(row, "icon", icon, kCaptionHeight);
    // The font size is chosen so that one line is as high as the icon, 84. The row is then scaled
    // as a whole, at most by 2, to 168.
    Title(row, "label", text, kCaptionHeight / TextStyle().lineHeight);

    auto& fit = row.object().Add<ScaleToFit>();
    fit.margin = {52, 0};
    fit.share = {1, 0.62f};
    fit.maxScale = 2;
    return button;
}

void CapCaption(const ButtonView& button, float maxScale)
{
    // Relies on the names that Button gives its parts. An icon button has a caption but no row, so
    // it is left as it is.
    if (const Ref<Object> row = button.object().Descendant("caption").FindChild("row"))
        if (const Ref<ScaleToFit> fit = row->Get<ScaleToFit>())
            fit->maxScale = maxScale;
}

ButtonView IconButton(Object& parent, std::string name, std::string_view icon, Tone tone)
{
    return WithIcon(Blank(parent, std::move(name), Vec2(132), "button", tone), icon, 0.68f);
}

ButtonView RoundButton(Object& parent, std::string name, std::string_view icon, Tone tone)
{
    // Smaller than on a square: the diagonal of a 0.6 square is about 0.85 of the disc, while 0.68
    // would reach 0.96, almost to the rim.
    return WithIcon(Blank(parent, std::move(name), Vec2(kTapSize), "round", tone), icon, 0.6f);
}

ButtonView PriceButton(Object& parent, std::string name, std::string_view price, std::string_view currency)
{
    return Button(parent, std::move(name), price, Tone::Mint, currency).Size(220, 108);
}

ButtonView AdButton(Object& parent, std::string name, std::string_view text)
{
    return Button(parent, std::move(name), text, Tone::Sun, "ad");
}

ButtonView LinkButton(Object& parent, std::string name, std::string_view text)
{
    const ButtonView button = Blank(parent, std::move(name), {400, 84});
    Heading(button.content(), "label", text, 52).Fill().Tint(Palette::Get("ink+35"));
    return button;
}

ButtonView Pressable(Object& parent, std::string name)
{
    return Blank(parent, std::move(name), Vec2(kTapSize));
}

}

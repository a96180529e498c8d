#include "content/kit/fields.h"

#include "content/kit/pictures.h"
#include "content/kit/text.h"
#include "engine/core/palette.h"
#include "engine/gui/mask.h"

namespace bonko::kit {

SwitchParts Switch(Object& parent, std::string name)
{
    constexpr float kKnobSize = 104;

    SwitchParts parts{Pressable(parent, std::move(name)).Size(200, kKnobSize)};
    Object& face = parts.button.content();
    parts.imageOffBg = Picture(face, "imageOffBg", "kit/switch_off").Fill(6);
    parts.imageOnBg = Picture(face, "imageOnBg", "kit/switch_on").Fill(6).Tint(kWhite.WithAlpha(0));
    parts.handleStartPoint = Box(face, "handleStartPoint").Size(kKnobSize).At(Left);
    parts.handleEndPoint = Box(face, "handleEndPoint").Size(kKnobSize).At(Right);
    parts.handle = Box(face, "handle").Size(kKnobSize).At(Left);
    parts.imageOffHandle = Picture(*parts.handle, "imageOffHandle", "kit/knob").Fill();
    parts.imageOnHandle = Picture(*parts.handle, "imageOnHandle", "kit/knob").Fill().Tint(kWhite.WithAlpha(0));
    return parts;
}

View<bonko::TextField> TextField(Object& parent, std::string name, std::string_view placeholder)
{
    const auto plate = Picture(parent, std::move(name), "kit/plate").Size(720, kTapSize);
    plate->raycastTarget = true;
    Object& textArea = Box(plate, "textArea").Fill({.left = 36, .right = 36});
    textArea.Add<Mask>();
    return plate.object().AddWith<bonko::TextField>([&](bonko::TextField& field) {
        field.label = Body(textArea, "label", "", 52).Fill();
        field.placeholder = Body(textArea, "placeholder", placeholder, 52).Fill().Tint(Palette::Get("ink+55"));
    });
}

}

/*
 * Builds the switch and the text field by laying out their parts and handing them to the component
 * that runs them.
 */
#include "content/kit/fields.h"

#include "content/kit/pictures.h"
#include "content/kit/text.h"
#include "engine/core/palette.h"
#include "engine/gui/mask.h"

namespace bonko::kit {

View<ToggleBeautiful> Switch(Object& parent, std::string name)
{
    constexpr float kKnobSize = 104;

    const ButtonView button = Pressable(parent, std::move(name)).Size(200, kKnobSize);
    Object& face = button.content();
    auto& toggle = button.object().Add<ToggleBeautiful>();
    toggle.button = button;
    toggle.imageOffBg = Picture(face, "imageOffBg", "kit/switch_off").Fill(6);
    toggle.imageOnBg = Picture(face, "imageOnBg", "kit/switch_on").Fill(6);
    // Two empty boxes mark where the handle rests. In a button 200 wide with a knob of 104, they
    // are 96 apart. The handle itself starts on the left one, which is the off side.
    toggle.handleStartPoint = Box(face, "handleStartPoint").Size(kKnobSize).At(Left);
    toggle.handleEndPoint = Box(face, "handleEndPoint").Size(kKnobSize).At(Right);
    toggle.handle = Box(face, "handle").Size(kKnobSize).At(Left);
    toggle.imageOffHandle = Picture(*toggle.handle, "imageOffHandle", "kit/knob").Fill();
    toggle.imageOnHandle = Picture(*toggle.handle, "imageOnHandle", "kit/knob").Fill();
    return toggle;
}

View<bonko::TextField> TextField(Object& parent, std::string name, std::string_view placeholder)
{
    const auto plate = Picture(parent, std::move(name), "kit/plate").Size(720, kTapSize);
    // The plate takes the taps for the field, over its whole area.
    plate->raycastTarget = true;
    Object& textArea = Box(plate, "textArea").Fill({.left = 36, .right = 36});
    // Cuts off text that grows longer than the field, 36 inside each end of the plate.
    textArea.Add<Mask>();
    return plate.object().AddWith<bonko::TextField>([&](bonko::TextField& field) {
        field.label = Body(textArea, "label", "", 52).Fill();
        field.placeholder = Body(textArea, "placeholder", placeholder, 52).Fill().Tint(Palette::Get("ink+55"));
    });
}

}

#include "content/popups/bonko_die_popup.h"

#include "content/character/saved_bonko_picture.h"
#include "content/kit/kit.h"

namespace bonko {
namespace {

constexpr std::string_view kPieces = "pictures/bonko_in_pieces";

}

PopupBonkoDieManager& BuildBonkoDiePopup(Object& root)
{
    // Its only way on is the button below the picture, which must never be scrolled out of sight.
    const auto popup =
        kit::Popup(root, "Oh no!", {.closeButton = kit::CloseButton::None, .width = 876, .scrolls = false});
    const auto stage = kit::Box(popup.content, "stage").Size(700, 500);
    kit::Rays(stage, "rays", 640, kit::Tone::Grape);
    const auto picture = kit::Picture(stage, "picture", kPieces).Fill();
    kit::Animate(picture, {.pulse = 0.015f, .seconds = 2.4f});
    // He dies a devil when a devil is poisoned.
    AttachSavedBonkoPicture(*picture, kPieces);
    kit::Heading(popup.content, "headline", "Bonko fell to pieces!", 66);
    kit::Paragraph(popup.content, "offer", "That was poison. Watch a video to stitch him back together.", 720);

    auto& died = root.Add<PopupBonkoDieManager>();
    died.window = popup.window;
    died.buttonRevive = kit::AdButton(popup.content, "buttonRevive", "Revive").Size(520, 160);
    kit::Animate(died.buttonRevive->object(), {.pulse = 0.03f, .seconds = 1.2f});
    return died;
}

}

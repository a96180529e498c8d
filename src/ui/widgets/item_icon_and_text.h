/*
 * Passes reads and writes of the icon and caption straight to the two referenced widgets, so each
 * must be assigned before its accessors are called.
 */
#pragma once

#include "engine/gui/image.h"
#include "engine/gui/label.h"

namespace bonko {

/// An icon with a caption.
class ItemIconAndText : public Component {
public:
    Ref<Image> imageIcon;
    Ref<Label> txtText;

    std::shared_ptr<Sprite> Icon() const { return imageIcon->sprite; }
    void SetIcon(std::shared_ptr<Sprite> icon) { imageIcon->sprite = std::move(icon); }
    const std::string& Text() const { return txtText->text(); }
    void SetText(std::string_view text) { txtText->SetText(text); }
};

}
